#pragma once

#include "SchemaCatalog.h"

#include <QString>
#include <QStringList>

namespace zolt::test {

// A list of the objects and columns the program relies on, one per line:
//   suite|TABLE|COLUMN|TYPE and pcasp|TABLE|COLUMN|TYPE (TYPE: the narrowest type that fits),
//   proc|NAME|in:TYPE,...|out:COLUMN TYPE,..., view|NAME|COLUMN and generator|NAME
// (both of the suite database). Blank lines and lines starting with '#' are skipped.
// Checked against the catalogs of the two databases, it says what is missing or unfit.
class SchemaChecklist
{
public:
    explicit SchemaChecklist(const QString &text);

    int entryCount() const { return int(m_lines.size()); }
    QStringList problems(const SchemaCatalog &suite, const SchemaCatalog &plan) const;

    // Whether a column of type `actual` can hold what the list asks for as `expected`.
    static bool fits(const SchemaCatalog::Type &actual, const SchemaCatalog::Type &expected);
    // Parses a type as the list writes it ("VARCHAR(12)", "NUMERIC(15,2) NOT NULL" ...).
    static SchemaCatalog::Type parseType(const QString &text);

private:
    QString checkColumn(const SchemaCatalog &catalog, const QStringList &fields) const;
    QStringList checkProcedure(const SchemaCatalog &catalog, const QStringList &fields) const;
    QString checkView(const SchemaCatalog &catalog, const QStringList &fields) const;

    QStringList m_lines;
};

} // namespace zolt::test
