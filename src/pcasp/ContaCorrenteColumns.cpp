/*
 * Turns a space-separated list of detail column names into a fragment's select text and its column
 * names. Both walk the same token list, so the nth select expression always yields the nth name.
 * selectOnly and grouped only pass the two results on to the matching ContaCorrenteFragment
 * factory.
 */
#include "pcasp/ContaCorrenteColumns.h"

namespace zolt::pcasp {

namespace {

// UG and BALCO always lead. SkipEmptyParts lets runs of blanks through, and an empty list gives
// just those two columns.
QStringList tokens(const QString &columns)
{
    return QStringList{QStringLiteral("UG"), QStringLiteral("BALCO")} +
           columns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString expression(const QString &token)
{
    if (token == QLatin1String("ISF"))
        return QStringLiteral(
            "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF");
    if (token == QLatin1String("FONGRUPO_INT"))
        return QStringLiteral("CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER) AS FONGRUPO");
    return QStringLiteral("CONDIA_TCE.") + token;
}

// FONGRUPO_INT is the only token whose name differs from the token: its expression is aliased
// FONGRUPO, so "A" lists the name the query actually returns.
QString columnName(const QString &token)
{
    return token == QLatin1String("FONGRUPO_INT") ? QStringLiteral("FONGRUPO") : token;
}

} // namespace

QString ContaCorrenteColumns::selectList(const QString &columns)
{
    QStringList parts;
    for (const QString &token : tokens(columns))
        parts << expression(token);
    return parts.join(QLatin1String(", ")) + QLatin1Char(' ');
}

QStringList ContaCorrenteColumns::names(const QString &columns)
{
    QStringList result;
    for (const QString &token : tokens(columns))
        result << columnName(token);
    return result;
}

ContaCorrenteFragment ContaCorrenteColumns::selectOnly(const QString &columns)
{
    return ContaCorrenteFragment::selectOnly(selectList(columns), names(columns));
}

ContaCorrenteFragment ContaCorrenteColumns::grouped(const QString &columns)
{
    return ContaCorrenteFragment::grouped(selectList(columns), names(columns));
}

} // namespace zolt::pcasp
