#include "util/SqlFilter.h"

#include "util/TextRoutines.h"

#include <QRegularExpression>
#include <stdexcept>

namespace zolt::util {

namespace {

// Column names and placeholder prefixes come from the program, not from the user; still they
// are spliced into SQL, so anything but a plain (optionally qualified) identifier is refused.
void checkIdentifiers(const QString &column, const QString &prefix)
{
    static const QRegularExpression columnName(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*(\\.[A-Za-z][A-Za-z0-9_$]*)?$"));
    static const QRegularExpression prefixName(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!columnName.match(column).hasMatch())
        throw std::invalid_argument("nome de coluna inválido para filtro: " + column.toStdString());
    if (!prefixName.match(prefix).hasMatch())
        throw std::invalid_argument("nome de parâmetro inválido para filtro: " +
                                    prefix.toStdString());
}

// Firebird gives a parameter the type of the column it is compared with, so a value longer than
// the column would fail the whole statement ("string right truncation") instead of matching
// nothing. The cast gives the value a type of its own, wide enough for anything typed.
QString typed(const QString &placeholder)
{
    return QStringLiteral("CAST(%1 AS VARCHAR(8000))").arg(placeholder);
}

} // namespace

SqlCondition FILTRO_LISTA(const QStringList &tickedItems, const QString &column,
                          const QString &placeholderPrefix)
{
    checkIdentifiers(column, placeholderPrefix);
    SqlCondition condition;
    QStringList parts;
    for (const QString &item : tickedItems) {
        if (item.isEmpty()) {
            parts << column + QStringLiteral(" IS NULL");
            continue;
        }
        const QString placeholder =
            QStringLiteral(":%1%2").arg(placeholderPrefix).arg(condition.values.size());
        parts << column + QStringLiteral(" = ") + typed(placeholder);
        condition.values.append({placeholder, item});
    }
    if (!parts.isEmpty())
        condition.text = QLatin1Char('(') + parts.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return condition;
}

SqlCondition FILTRO_PESQUISA(const QString &column, const QString &search,
                             const QString &placeholderPrefix)
{
    checkIdentifiers(column, placeholderPrefix);
    const QStringList terms = search.split(u';');
    SqlCondition condition;
    QStringList parts;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        // The last term keeps its blanks: "JOSE " still means a name beginning with a word.
        const QString term = upperAscii(i + 1 < terms.size() ? terms[i].trimmed() : terms[i]);
        const QString pattern = i == 0 ? term + u'%' : u'%' + term + u'%';
        const QString placeholder = QStringLiteral(":%1%2").arg(placeholderPrefix).arg(i);
        parts << QStringLiteral(" (Upper(%1) like %2)").arg(column, typed(placeholder));
        condition.values.append({placeholder, pattern});
    }
    condition.text = parts.join(QStringLiteral(" AND "));
    return condition;
}

} // namespace zolt::util
