#pragma once

#include "pcasp/ContaCorrenteFragment.h"

namespace zolt::pcasp {

// Builds a fragment from the names of its detail columns, for the plans whose column lists are
// ours to fill: every fragment begins with the entity and the plan account, then the columns
// named, space separated, in the vocabulary of the court journal:
//   any journal column           -> CONDIA_TCE.<column>
//   "ISF"                        -> the line's surplus attribute, or the plan account's default
//   "FONGRUPO_INT"               -> the resource-source group as a number, 0 when absent
// The select text ends with a blank, as every stored fragment does.
class ContaCorrenteColumns
{
public:
    static ContaCorrenteFragment selectOnly(const QString &columns);
    static ContaCorrenteFragment grouped(const QString &columns);

    // The select list and the column names of a fragment with these detail columns.
    static QString selectList(const QString &columns);
    static QStringList names(const QString &columns);
};

} // namespace zolt::pcasp
