#pragma once

#include "sagres/checks/CheckVerdict.h"

namespace zolt::sagres {

struct CheckContext;

// The checks that run after the run values are prepared: the budget revenues related to the
// court's revenue table, and in January the opening entries against the registers (bank
// account types, units of carried-over payables).
class OpeningChecks
{
public:
    static CheckVerdict revenueRelationship(const CheckContext &c); // 28
    static CheckVerdict bankAccountTypes(const CheckContext &c);    // 29
    static CheckVerdict carriedOverUnits(const CheckContext &c);    // 30
};

} // namespace zolt::sagres
