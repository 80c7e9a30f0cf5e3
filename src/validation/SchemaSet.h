#pragma once

#include <QList>
#include <QString>

namespace zolt::validation {

// A folder of XML Schema files (ours under schemas/, or a set the court publishes for an
// exercise): which file declares which target namespace. A document is matched to its schema by
// the last part of its root's namespace ("cadastrosAuxiliares", "empenhoseRP",
// "LancamentosContabeis", compared without case), so a set of another namespace base or year
// still applies.
class SchemaSet
{
public:
    struct Entry
    {
        QString path; // the .xsd file
        QString targetNamespace;
    };

    // Reads every *.xsd of the folder; false with a Portuguese message when the folder is missing,
    // holds no schema, or a file cannot be read as XML or has no target namespace.
    bool load(const QString &folder, QString *error);

    const QList<Entry> &entries() const { return m_entries; }
    // The schema whose namespace ends in the same name as `documentNamespace`; nullptr if none.
    const Entry *forNamespace(const QString &documentNamespace) const;

    // Where the program looks when no folder is given: $ZOLT_SCHEMAS, then "schemas" beside the
    // program, then share/zolt-tcepi/schemas above it, then the source tree it was built from.
    static QString defaultFolder();
    // "…/sagres2014/xml/empenhoseRP" -> "empenhoserp": the last part, lower-cased.
    static QString documentKey(const QString &ns);

private:
    QList<Entry> m_entries;
};

} // namespace zolt::validation
