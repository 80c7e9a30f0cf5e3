#pragma once

#include <QString>

namespace zolt::sagres {

struct RunContext;

// The statements of the carried-over payables, one per form: in December the commitments of
// the year still unpaid at its end, in January the open balance of those of earlier years.
// Each gives one row per commitment and kind ('1' processed, '2' non-processed, '3'
// non-processed personnel expense), with the authorizer of its unit in the reference month.
namespace RestosInscritosQuery {

QString december(const RunContext &run);
QString january(const RunContext &run);

// The SQL test that a category text ("3.1.90.11.42") belongs to the personnel expenses the
// court counts apart. Null categories are neither in the set nor out of it.
QString personnelSet(const QString &catec);

} // namespace RestosInscritosQuery

} // namespace zolt::sagres
