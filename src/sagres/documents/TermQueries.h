#pragma once

#include "sagres/RunContext.h"

#include <QString>

namespace zolt::sagres {

// Pieces shared by the term layouts (authorizers, managers).
namespace terms {

// The reference month as the queries compare it: only the month, never the year, so a term
// that starts in March of another year also counts in March. A number made by the run.
inline QString month(const RunContext &run)
{
    return QString::number(run.period.calendarMonth());
}

inline QString monthOf(const QString &column, const RunContext &run)
{
    return QStringLiteral("EXTRACT(MONTH FROM ") + column + QStringLiteral(") = ") + month(run);
}

// The budget units sent this year: budgeted, used by carried-over commitments or by payables
// open at the start of the month, and in January the entities' own units.
QString unitsSent(const RunContext &run);

} // namespace terms
} // namespace zolt::sagres
