#pragma once

#include "sagres/RunContext.h"

#include <QString>

namespace zolt::sagres {

// FILTRA_DATA: units, programmes and actions are sent whole in January (the January run stamps
// them all with the 1st) and afterwards only when inserted in the month. lead opens the
// condition (" AND (" or " WHERE ("). The period literals are made by the run, never typed.
inline QString FILTRA_DATA(const RunContext &run, const QString &lead, const QString &column)
{
    if (run.period.isJanuary())
        return QString();
    return lead + column + QStringLiteral(" >= ") + run.period.sqlFrom() + QStringLiteral(" AND ") +
           column + QStringLiteral("<= ") + run.period.sqlTo() + QStringLiteral(")");
}

} // namespace zolt::sagres
