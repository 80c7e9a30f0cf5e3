#pragma once

#include "pcasp/ContaCorrenteTable.h"

namespace zolt::pcasp {

// The account-detail fragments of the Piauí plan, the one this module's layouts are built on,
// and of the Roraima plan, which has the same kinds with earlier forms of some fragments.
class PiauiFragments
{
public:
    // Kinds 11, 15 and 16 differ for exercise years after 2015.
    static const ContaCorrenteTable &piaui(int ano);
    static const ContaCorrenteTable &roraima();
};

} // namespace zolt::pcasp
