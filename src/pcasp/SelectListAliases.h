#pragma once

#include <QString>

namespace zolt::pcasp {

// The group-by form of a select list: the same expressions with every alias clause (the
// keyword AS and the name after it, outside parentheses and string literals) removed, so
// that "CAST(X AS INTEGER) AS Y" becomes "CAST(X AS INTEGER)". Other spacing is kept.
QString dropAliasClauses(const QString &selectList);

} // namespace zolt::pcasp
