/*
 * Two queries over the section tree. isEmpty looks only at this section's own lists, while
 * detailCount recurses through all descendants.
 */
#include "report/TableReport.h"

namespace zolt::report {

bool TableSection::isEmpty() const
{
    return header.isEmpty() && details.isEmpty() && footer.isEmpty() && children.isEmpty();
}

int TableSection::detailCount() const
{
    int count = int(details.size());
    for (const TableSection &child : children)
        count += child.detailCount();
    return count;
}

} // namespace zolt::report
