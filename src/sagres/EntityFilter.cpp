/*
 * Turns a typed entity and managing unit into SQL text that filters TABEMPRESA.EMPRESA. compute()
 * reads the entity's type through the lookup and picks one of three conditions. It queries the
 * unit's entities only for a consolidated city hall.
 */
#include "sagres/EntityFilter.h"

#include "sagres/SuiteLookup.h"

#include <QStringList>

namespace zolt::sagres {

namespace {

// Every EMPRESA whose CODAUDESP is the typed unit. A unit that does not read as an integer gives
// an empty list without querying.
QStringList entitiesOfUnit(const SuiteLookup &lookup, const QString &unit)
{
    bool ok = false;
    const int code = unit.trimmed().toInt(&ok);
    if (!ok)
        return {};
    QStringList codes;
    const QVariantList rows =
        lookup.column(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE CODAUDESP = ?"), {code});
    for (const QVariant &row : rows)
        codes << QString::number(row.toLongLong());
    return codes;
}

} // namespace

EntityFilter EntityFilter::compute(const SuiteLookup &lookup, const QString &entity,
                                   const QString &unit, bool consolidated)
{
    EntityFilter filter;
    const QString type = lookup.entityType(entity);
    if (type.isEmpty())
        return filter;
    // entityType() found a row, so the code reads as a number.
    const QString code = QString::number(entity.trimmed().toInt());
    // For example, entity " 7" of type "2" gives " AND (TABEMPRESA.EMPRESA IN (7)) ", because
    // trimming and renumbering drop the spaces.
    if (type != QLatin1String("1")) {
        filter.FILTRO_EMPRESA =
            QStringLiteral(" AND (TABEMPRESA.EMPRESA IN (") + code + QStringLiteral(")) ");
    } else if (consolidated) {
        const QStringList codes = entitiesOfUnit(lookup, unit);
        filter.unitHasEntities = !codes.isEmpty();
        // With no codes this list is "()"; unitHasEntities, set just above, is what tells that
        // case apart.
        filter.FILTRO_EMPRESA_IN =
            QLatin1Char('(') + codes.join(QLatin1Char(',')) + QLatin1Char(')');
        filter.FILTRO_EMPRESA = QStringLiteral(" AND (TABEMPRESA.EMPRESA IN ") +
                                filter.FILTRO_EMPRESA_IN +
                                QStringLiteral(" OR TABEMPRESA.EMPRESA IS NULL) ");
    } else {
        filter.FILTRO_EMPRESA =
            QStringLiteral(" AND (TABEMPRESA.EMPRESA IN (0,") + code + QStringLiteral(")) ");
    }
    return filter;
}

} // namespace zolt::sagres
