#pragma once

#include "annexes/Annex.h"

namespace zolt::annexes {

// The restrictions the execution annexes share, each appended to a query with its value bound.
namespace conditions {

enum class EmptyGroup {
    LeavesOutUngrouped, // an empty group still leaves out the rows without a group
    TakesAll            // no group entered, no restriction
};
// " AND group STARTING WITH ?" and, when a link code was entered, " AND code STARTING WITH ?".
void link(AnnexQuery &query, const AnnexSelection &selection, const QString &groupColumn,
          const QString &codeColumn, EmptyGroup empty = EmptyGroup::LeavesOutUngrouped);
// " AND column = ?" with the entity, unless the consolidated one was chosen.
void entity(AnnexQuery &query, const AnnexSelection &selection, const QString &column);
// " AND column BETWEEN ? AND ?".
void between(AnnexQuery &query, const QString &column, const QDate &first, const QDate &last);

} // namespace conditions

} // namespace zolt::annexes
