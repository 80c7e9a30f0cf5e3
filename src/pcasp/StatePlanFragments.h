#pragma once

#include "pcasp/ContaCorrenteTable.h"

namespace zolt::pcasp {

// The account-detail fragments of the plans whose tables change with the exercise year:
// the default plan "SP", Mato Grosso and Bahia.
class StatePlanFragments
{
public:
    // Kinds 9, 11 and 12 differ for years after 2013.
    static const ContaCorrenteTable &saoPaulo(int ano);
    // One table for the exercise "2015" (kinds 0 to 27), another for every other year (0 to 34).
    static const ContaCorrenteTable &matoGrosso(const QString &exercicio);
    // Years after 2015 have their own numbering; up to 2015, kinds 1 to 4 differ after 2013.
    static const ContaCorrenteTable &bahia(int ano);
};

} // namespace zolt::pcasp
