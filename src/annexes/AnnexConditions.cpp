/*
 * Appends the shared WHERE conditions to an annex query. Each function adds its SQL text and its
 * bound values together, so placeholders and values stay in order. The statement must already end
 * where " AND ..." can follow, as after a WHERE.
 */
#include "annexes/AnnexConditions.h"

namespace zolt::annexes::conditions {

void link(AnnexQuery &query, const AnnexSelection &selection, const QString &groupColumn,
          const QString &codeColumn, EmptyGroup empty)
{
    // With LeavesOutUngrouped and no group entered, the STARTING WITH '' condition is still added
    // and leaves out rows whose group is null. TakesAll adds nothing in that case.
    if (!selection.linkGroup.isEmpty() || empty == EmptyGroup::LeavesOutUngrouped) {
        query.sql += QStringLiteral(" AND ") + groupColumn + QStringLiteral(" STARTING WITH ?");
        // An empty text, not a null one: STARTING WITH a null would take no row at all.
        query.values << (selection.linkGroup.isEmpty() ? QStringLiteral("") : selection.linkGroup);
    }
    if (!selection.linkCode.isEmpty()) {
        query.sql += QStringLiteral(" AND ") + codeColumn + QStringLiteral(" STARTING WITH ?");
        query.values << selection.linkCode;
    }
}

void entity(AnnexQuery &query, const AnnexSelection &selection, const QString &column)
{
    // The consolidated choice adds neither text nor value.
    if (selection.consolidated())
        return;
    query.sql += QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
    query.values << selection.entity();
}

void between(AnnexQuery &query, const QString &column, const QDate &first, const QDate &last)
{
    query.sql += QStringLiteral(" AND ") + column + QStringLiteral(" BETWEEN ? AND ?");
    query.values << first << last;
}

} // namespace zolt::annexes::conditions
