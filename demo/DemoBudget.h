#pragma once

#include "demo/DemoContext.h"

namespace zolt::demo {

// The year's budget: revenue forecasts, allocations balanced with them by resource source for
// every managing unit, the opening budget entries, and the decrees that change allocations.
class DemoBudget
{
public:
    explicit DemoBudget(DemoContext &context) : m_context(context) {}
    void write();
    // Supplements opened by decree in a month: the decree, its allocation changes and entry.
    void writeDecrees(int month);

private:
    void writeRevenues();
    void writeAllocations();
    void writeAllocation(const DemoFicha &ficha);
    void writeOpeningEntries();

    DemoContext &m_context;
    int m_decree = 0;
};

} // namespace zolt::demo
