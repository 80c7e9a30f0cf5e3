/*
 * Default bodies for Annex's optional hooks: no notice, no per-row step, rows passed through
 * unchanged, no totals, and no extra summary or completion.
 */
#include "annexes/Annex.h"

namespace zolt::annexes {

QString Annex::notice(const QSqlDatabase &, const AnnexSelection &) const
{
    return {};
}

std::function<void(Annex::Row &)> Annex::rowStep(const QSqlDatabase &, const AnnexSelection &) const
{
    // An empty std::function: calling it throws std::bad_function_call, so it must be tested
    // before use.
    return {};
}

QList<Annex::Row> Annex::prepare(const QSqlDatabase &, const AnnexSelection &,
                                 QList<Row> rows) const
{
    return rows;
}

QList<report::TableLine> Annex::totals(const report::SectionBuilder::Group &) const
{
    return {};
}

void Annex::summarize(const QSqlDatabase &, const AnnexSelection &, report::TableReport &) const {}

void Annex::complete(report::TableReport &, const AnnexSelection &, const AnnexFrame &) const {}

} // namespace zolt::annexes
