#pragma once

#include "sagres/checks/CheckVerdict.h"

namespace zolt::sagres {

struct CheckContext;

// The checks of the budget units: each unit belongs to one entity (in January the user may go
// on, in every month after the authorizer checks the run stops), and every carried-over
// commitment points at a unit of this year.
class UnitChecks
{
public:
    static CheckVerdict januaryDuplicates(const CheckContext &c); // 8
    static CheckVerdict carriedOverUnits(const CheckContext &c);  // 11
    static CheckVerdict duplicates(const CheckContext &c);        // 12
};

} // namespace zolt::sagres
