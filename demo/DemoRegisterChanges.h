#pragma once

#include "demo/DemoContext.h"

namespace zolt::demo {

// Register changes that give the months after January something of their own in the
// auxiliary-registers document: decrees in January and March (the budget's own decrees come in
// even months), and in March a new administration secretary who takes over as manager and
// payment authorizer of the unit, so that a term ends and another begins that month.
class DemoRegisterChanges
{
public:
    explicit DemoRegisterChanges(DemoContext &context) : m_context(context) {}
    // After the agents and their terms are written.
    void write();

private:
    DemoContext &m_context;
};

} // namespace zolt::demo
