#pragma once

#include "sagres/checks/CheckVerdict.h"

namespace zolt::sagres {

struct CheckContext;

// The checks of the suite database itself: its structure version, and that entities are
// related to the court's managing units and budget units.
class DatabaseChecks
{
public:
    static constexpr int MinimumScript = 7211;

    static CheckVerdict structureVersion(const CheckContext &c); // 7
    static CheckVerdict relatedEntities(const CheckContext &c);  // 23
};

} // namespace zolt::sagres
