#pragma once

#include "pcasp/ContaCorrenteFragment.h"

#include <QList>
#include <map>

namespace zolt::pcasp {

// The account-detail fragments of one state plan (for one range of years), by kind.
class ContaCorrenteTable
{
public:
    void insert(int tipo, ContaCorrenteFragment fragment);
    // Null for a kind the plan does not list.
    const ContaCorrenteFragment *find(int tipo) const;
    QList<int> kinds() const;

private:
    std::map<int, ContaCorrenteFragment> m_rows;
};

} // namespace zolt::pcasp
