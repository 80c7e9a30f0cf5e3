#pragma once

#include "sagres/RunContext.h"
#include "sagres/SuiteLookup.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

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
QString unitsSent(const RunContext &run, QVariantList &values);

// The one statement that reads the units of the payables of plan 3211 still open at the start
// of the month (RunContext::payableUnits): the procedure runs once per run instead of once per
// statement that needs them.
QString payableUnitsQuery(const RunContext &run);

// Those units, read with that statement.
QStringList payableUnits(const SuiteLookup &lookup, const RunContext &run);

// Those units as rows of one column UNIDADE, each bound as a value appended to values, joined
// by UNION (a UNION ALL after a UNION would keep a unit the other branches also give); empty
// when there are none, so that a union leaves the branch out.
QString payableUnitRows(const RunContext &run, QVariantList &values);

} // namespace terms
} // namespace zolt::sagres
