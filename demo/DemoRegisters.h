#pragma once

#include "demo/DemoContext.h"

namespace zolt::demo {

// The registers of the demo municipality: client record, entities, units, programmes and
// actions, laws, code tables, court plan, suppliers and bank accounts.
class DemoRegisters
{
public:
    explicit DemoRegisters(DemoContext &context) : m_context(context) {}
    void write();

private:
    void writeClient();
    void writeEntities();
    void writeUnitsAndActions();
    void writeLaws();
    void writeCodeTables();
    void writePlan();
    void writeSuppliers();
    void writeAccounts();
    void addAccount(int empresa, const QString &banco, const QString &agencia, const QString &conta,
                    const QString &classpi, const QString &title);

    DemoContext &m_context;
};

} // namespace zolt::demo
