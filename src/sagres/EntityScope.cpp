/*
 * Computes the same three cases as an EntityScope that holds integer codes, and renders them only
 * on request. conditionFor() writes the IN list for whatever column the caller names, so one scope
 * serves several queries.
 */
#include "sagres/EntityScope.h"

#include "sagres/SuiteLookup.h"

#include <QStringList>

namespace zolt::sagres {

namespace {

// The unit's entity codes, read as int. A unit that is not an integer gives no codes and no query.
QList<int> entitiesOfUnit(const SuiteLookup &lookup, const QString &unit)
{
    bool ok = false;
    const int code = unit.trimmed().toInt(&ok);
    if (!ok)
        return {};
    QList<int> codes;
    const QVariantList rows =
        lookup.column(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE CODAUDESP = ?"), {code});
    for (const QVariant &row : rows)
        codes << row.toInt();
    return codes;
}

} // namespace

EntityScope EntityScope::compute(const SuiteLookup &lookup, const QString &entity,
                                 const QString &unit, bool consolidated)
{
    const QString type = lookup.entityType(entity);
    if (type.isEmpty())
        return {};
    // entityType() found a row, so the code reads as a number.
    const int code = entity.trimmed().toInt();
    if (type != QLatin1String("1"))
        return entities({code});
    if (consolidated)
        return managingUnit(entitiesOfUnit(lookup, unit));
    return entities({0, code});
}

QString EntityScope::conditionFor(const QString &column) const
{
    if (m_kind == Kind::None)
        return QString();
    QStringList list;
    for (int code : m_codes)
        list << QString::number(code);
    const QString in =
        column + QStringLiteral(" IN (") + list.join(QLatin1Char(',')) + QLatin1Char(')');
    // For example, codes {1,3} on "B.EMPRESA" give " AND (B.EMPRESA IN (1,3) OR B.EMPRESA IS NULL)
    // ".
    if (m_kind == Kind::ManagingUnit)
        return QStringLiteral(" AND (") + in + QStringLiteral(" OR ") + column +
               QStringLiteral(" IS NULL) ");
    return QStringLiteral(" AND (") + in + QStringLiteral(") ");
}

} // namespace zolt::sagres
