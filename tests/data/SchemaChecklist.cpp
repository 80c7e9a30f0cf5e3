/*
 * Checks a line-based checklist against two SchemaCatalog objects and collects readable problem
 * texts. The constructor keeps the meaningful lines; problems() splits each line at '|', picks a
 * check by its first field and its field count, and sends column lines to the suite or the plan
 * catalog, and procedure, view and generator lines to the suite one. Column and procedure checks
 * turn the listed type text into a SchemaCatalog::Type with parseType and compare it with the
 * catalog's type through fits, which also accepts wider or related types. Each check returns an
 * empty string when it passes, and problems() strips those before returning.
 */
#include "SchemaChecklist.h"

#include <QRegularExpression>

#include <algorithm>

namespace zolt::test {

namespace {

using Family = SchemaCatalog::Family;

// Splits at commas that are not inside parentheses ("A NUMERIC(15,2),B DATE").
QStringList splitTopLevel(const QString &text)
{
    // Tracks parenthesis depth so a comma inside a type is kept: "A NUMERIC(15,2),B DATE" gives "A
    // NUMERIC(15,2)" and "B DATE". Each part is trimmed, and a part between two adjacent top-level
    // commas is kept as an empty string.
    QStringList parts;
    int depth = 0;
    QString current;
    for (const QChar c : text) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            parts << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // Only a non-blank last part is added, so "" gives an empty list and "A," gives just "A"; a
    // procedure listed as "in:" therefore expects zero arguments.
    if (!current.trimmed().isEmpty())
        parts << current.trimmed();
    return parts;
}

// Builds the text for the "is %N" part of a message: the family's name, then "(12)" for a text of
// length 12 or " scale 2" for an exact number with two decimals, then " not null" when the column
// requires a value.
QString describe(const SchemaCatalog::Type &type)
{
    QString text = SchemaCatalog::familyName(type.family);
    if (type.family == Family::Text)
        text += QStringLiteral("(%1)").arg(type.length);
    if (type.family == Family::Exact)
        text += QStringLiteral(" scale %1").arg(type.scale);
    if (type.notNull)
        text += QStringLiteral(" not null");
    return text;
}

} // namespace

// Lines are trimmed before the tests, so a trailing '\r' from CRLF text is dropped and an indented
// '#' line is also skipped.
SchemaChecklist::SchemaChecklist(const QString &text)
{
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            m_lines << line;
    }
}

SchemaCatalog::Type SchemaChecklist::parseType(const QString &text)
{
    // Built once and reused. Group 1 is the type name, with an optional " PRECISION"; group 2 the
    // length or precision; group 3 the scale; a SUB_TYPE clause is accepted and ignored; group 4
    // is " NOT NULL". Both ends are anchored and spaces must be single, so "NUMERIC(15, 2)" or
    // "VARCHAR(12) CHARACTER SET X" does not match and leaves the default Other type.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\w+(?: PRECISION)?)(?:\\((\\d+)(?:,(\\d+))?\\))?(?: SUB_TYPE \\d+)?"
                       "( NOT NULL)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(text.trimmed());
    SchemaCatalog::Type type;
    if (!match.hasMatch())
        return type;
    // Matching ignores case and the name is uppercased, so "varchar(12)" and "VARCHAR(12)" parse
    // alike.
    const QString name = match.captured(1).toUpper();
    type.notNull = match.hasCaptured(4) && !match.captured(4).isEmpty();
    if (name == QLatin1String("VARCHAR") || name == QLatin1String("CHAR")) {
        type.family = Family::Text;
        // "CHAR" without a length yields 0 from the empty capture, which any text column
        // satisfies.
        type.length = match.captured(2).toInt();
    } else if (name == QLatin1String("INTEGER") || name == QLatin1String("SMALLINT") ||
               name == QLatin1String("BIGINT")) {
        type.family = Family::Integer;
    } else if (name == QLatin1String("NUMERIC") || name == QLatin1String("DECIMAL")) {
        type.family = Family::Exact;
        // Only the scale is kept for exact numbers: "NUMERIC(15,2)" gives scale 2 and
        // "NUMERIC(15)" gives 0; the precision in group 2 is ignored.
        type.scale = match.captured(3).toInt();
    } else if (name == QLatin1String("DOUBLE PRECISION") || name == QLatin1String("FLOAT")) {
        type.family = Family::Floating;
    } else if (name == QLatin1String("DATE")) {
        type.family = Family::Date;
    } else if (name == QLatin1String("BLOB")) {
        // A name that matches the pattern but none of these branches, such as TIMESTAMP, stays
        // Other.
        type.family = Family::Blob;
    }
    return type;
}

bool SchemaChecklist::fits(const SchemaCatalog::Type &actual, const SchemaCatalog::Type &expected)
{
    // A nullable actual column cannot stand in for a required one, while a NOT NULL actual column
    // satisfies a nullable expectation.
    if (expected.notNull && !actual.notNull)
        return false;
    switch (expected.family) {
    case Family::Text:
        // The actual text must be at least as long: VARCHAR(20) satisfies VARCHAR(12) but not
        // VARCHAR(30).
        return actual.family == Family::Text && actual.length >= expected.length;
    case Family::Exact:
        // Amounts may be kept exact (enough decimals) or floating.
        return (actual.family == Family::Exact && actual.scale >= expected.scale) ||
               actual.family == Family::Floating;
    case Family::Floating:
        // Any exact scale is accepted where a floating value is expected.
        return actual.family == Family::Floating || actual.family == Family::Exact;
    case Family::Other:
        // Other is what parseType gives for text it cannot read, so such a listed type fails for
        // every actual column.
        return false;
    default:
        // Integer, Date and Blob need the same family; an integer expectation is not met by an
        // exact or floating column.
        return actual.family == expected.family;
    }
}

// Fields are kind|TABLE|COLUMN|TYPE; the names are uppercased before lookup, and each message
// starts with the kind so it shows which database was checked.
QString SchemaChecklist::checkColumn(const SchemaCatalog &catalog, const QStringList &f) const
{
    const QString table = f.value(1).toUpper();
    const QString column = f.value(2).toUpper();
    if (!catalog.hasRelation(table))
        return QStringLiteral("%1: table %2 missing").arg(f.value(0), table);
    const auto actual = catalog.column(table, column);
    if (!actual)
        return QStringLiteral("%1: column %2.%3 missing").arg(f.value(0), table, column);
    const auto expected = parseType(f.value(3));
    // The message repeats the type as the list wrote it next to the catalog's type rendered by
    // describe.
    if (!fits(*actual, expected))
        return QStringLiteral("%1: %2.%3 is %4, expected %5")
            .arg(f.value(0), table, column, describe(*actual), f.value(3));
    return QString();
}

QStringList SchemaChecklist::checkProcedure(const SchemaCatalog &catalog,
                                            const QStringList &f) const
{
    const QString name = f.value(1).toUpper();
    // A missing procedure yields this single problem and no further checks.
    if (!catalog.hasProcedure(name))
        return {QStringLiteral("procedure %1 missing").arg(name)};
    QStringList problems;
    // mid(3) and mid(4) drop the first three and four characters, the "in:" and "out:" prefixes,
    // without checking what they are.
    const QStringList inputs = splitTopLevel(f.value(2).mid(3));
    const auto actualInputs = catalog.inputs(name);
    // A count mismatch is reported, and the loop below still compares the arguments by position up
    // to the shorter list.
    if (actualInputs.size() != inputs.size())
        problems << QStringLiteral("procedure %1 takes %2 arguments, expected %3")
                        .arg(name)
                        .arg(actualInputs.size())
                        .arg(inputs.size());
    for (int i = 0; i < inputs.size() && i < actualInputs.size(); ++i) {
        if (!fits(actualInputs[i].type, parseType(inputs[i])))
            problems << QStringLiteral("procedure %1 argument %2 is %3, expected %4")
                            .arg(name)
                            .arg(i + 1)
                            .arg(describe(actualInputs[i].type), inputs[i]);
    }
    const auto outputs = catalog.outputs(name);
    for (const QString &out : splitTopLevel(f.value(3).mid(4))) {
        // An output is "COLUMN TYPE", split at the first space: "TOTAL NUMERIC(15,2) NOT NULL"
        // gives column TOTAL and type "NUMERIC(15,2) NOT NULL". Outputs are found by name, so
        // their order does not matter and extra catalog outputs are not reported.
        const QString column = out.section(QLatin1Char(' '), 0, 0).toUpper();
        const auto expected = parseType(out.section(QLatin1Char(' '), 1));
        const auto found = std::find_if(outputs.begin(), outputs.end(),
                                        [&](const auto &p) { return p.name == column; });
        if (found == outputs.end())
            problems << QStringLiteral("procedure %1 returns no %2").arg(name, column);
        else if (!fits(found->type, expected))
            problems << QStringLiteral("procedure %1 returns %2 as %3, expected %4")
                            .arg(name, column, describe(found->type), out);
    }
    return problems;
}

// Only checks that the view exists and has the column; the column's type is not compared.
QString SchemaChecklist::checkView(const SchemaCatalog &catalog, const QStringList &f) const
{
    const QString name = f.value(1).toUpper();
    if (!catalog.isView(name))
        return QStringLiteral("view %1 missing").arg(name);
    if (!catalog.column(name, f.value(2).toUpper()))
        return QStringLiteral("view %1 has no column %2").arg(name, f.value(2));
    return QString();
}

QStringList SchemaChecklist::problems(const SchemaCatalog &suite, const SchemaCatalog &plan) const
{
    QStringList problems;
    for (const QString &line : m_lines) {
        // Each kind needs an exact field count, so a line with a missing field or an extra '|'
        // falls through to "unreadable line".
        const QStringList f = line.split(QLatin1Char('|'));
        const QString kind = f.value(0);
        if (kind == QLatin1String("suite") && f.size() == 4)
            problems << checkColumn(suite, f);
        else if (kind == QLatin1String("pcasp") && f.size() == 4)
            problems << checkColumn(plan, f);
        else if (kind == QLatin1String("proc") && f.size() == 4)
            problems << checkProcedure(suite, f);
        else if (kind == QLatin1String("view") && f.size() == 3)
            problems << checkView(suite, f);
        else if (kind == QLatin1String("generator") && f.size() == 2)
            problems << (suite.hasGenerator(f.value(1).toUpper())
                             ? QString()
                             : QStringLiteral("generator %1 missing").arg(f.value(1)));
        else
            problems << QStringLiteral("unreadable line: %1").arg(line);
    }
    // Passing checks return empty strings, which are removed here so only real problems remain.
    problems.removeAll(QString());
    return problems;
}

} // namespace zolt::test
