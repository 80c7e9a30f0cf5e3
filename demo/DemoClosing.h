#pragma once

#include "demo/DemoContext.h"
#include "demo/DemoExecution.h"

namespace zolt::demo {

// The closing movements of 31 December: month 13 closes the budget accounts (entry type 32)
// and inscribes the year's open commitments as payables carried over (33); month 14 moves the
// year's result (34).
class DemoClosing
{
public:
    explicit DemoClosing(DemoContext &context) : m_context(context) {}
    void write(const QList<DemoOpenCommitment> &open);

private:
    DemoContext &m_context;
};

} // namespace zolt::demo
