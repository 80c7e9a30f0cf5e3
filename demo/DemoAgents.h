#pragma once

#include "demo/DemoContext.h"

namespace zolt::demo {

// Political agents, and the managers and payment authorizers of each budget unit with their
// terms: exactly one authorizer per unit at any date, so commitments name one.
class DemoAgents
{
public:
    explicit DemoAgents(DemoContext &context) : m_context(context) {}
    void write();

private:
    int addAgent(const QString &name, const QString &kind, const QDate &registered);
    void addTerm(const QString &table, int agent, const QString &unit, const QDate &from,
                 const QDate &to);

    DemoContext &m_context;
    int m_agents = 0;
};

} // namespace zolt::demo
