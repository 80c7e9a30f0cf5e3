#pragma once

#include "pcasp/ContaCorrenteTable.h"

namespace zolt::pcasp {

// The account-detail fragments of the state plans with a single table (Pernambuco's changes
// two kinds after 2014).
class RegionalPlanFragments
{
public:
    static const ContaCorrenteTable &pernambuco(int ano);
    static const ContaCorrenteTable &amazonas();
    static const ContaCorrenteTable &minasGerais();
    static const ContaCorrenteTable &para();
    static const ContaCorrenteTable &paraiba();
    static const ContaCorrenteTable &acre();
    static const ContaCorrenteTable &rondonia();
    static const ContaCorrenteTable &parana();
};

} // namespace zolt::pcasp
