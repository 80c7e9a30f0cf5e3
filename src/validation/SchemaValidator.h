#pragma once

#include "validation/DocumentObserver.h"
#include "validation/SchemaSet.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace zolt::validation {

// One complaint about a document: where it is and what is wrong, in Portuguese.
struct SchemaIssue
{
    int line = 0;
    QString element; // the element as written, prefix included
    QString message;
};

// The outcome for one document: `fatal` when it could not be checked at all (not XML, no schema
// for its namespace), else the issues found (none: the document is valid).
struct DocumentResult
{
    QString document; // the file name
    QString fatal;
    QList<SchemaIssue> issues;
    bool truncated = false; // more issues were found than are kept
    int records = 0;        // the root's children read (the header included)

    bool valid() const { return fatal.isEmpty() && issues.isEmpty(); }
    // "EmpenhoseRP.xml, linha 12, elemento emp:valorEmpenho: ..." one line per issue.
    QStringList lines() const;
};

// Validates the SAGRES documents against a folder of XML Schema files with libxml2. Namespaces of
// the same document kind under another base or exercise year are mapped onto the schemas' own, so
// a court's set for another year (or our set for a document of another base) applies.
class SchemaValidator
{
public:
    static constexpr int maxIssues = 200;

    SchemaValidator() = default;
    ~SchemaValidator();
    SchemaValidator(const SchemaValidator &) = delete;
    SchemaValidator &operator=(const SchemaValidator &) = delete;

    // Reads and compiles every schema of the folder; false with a Portuguese message when one is
    // missing, malformed or does not compile.
    bool open(const QString &folder, QString *error);
    // `observer`, when given, sees the document in the same pass.
    DocumentResult validate(const QString &documentPath,
                            DocumentObserver *observer = nullptr) const;
    // Only reads the document for the observer (no schema); `fatal` when it is not XML.
    static DocumentResult read(const QString &documentPath, DocumentObserver &observer);
    // The documents of a month folder in delivery order; one that is missing is reported so.
    QList<DocumentResult> validateFolder(const QString &folder) const;

    // CadastrosAuxiliares.xml, LancamentosContabeis.xml, EmpenhoseRP.xml.
    static const QStringList &deliveryDocuments();
    static QString missingDocument() { return QStringLiteral("documento ausente"); }

private:
    void release();

    SchemaSet m_set;
    QHash<QString, void *> m_compiled; // schema path -> xmlSchemaPtr
};

} // namespace zolt::validation
