/*
 * Debit and credit sides of an expense category's entry, each an account with its filter. Each
 * getter and setter acts on one field only, and the interface ties no field to another.
 */
#pragma once

#include <QString>

namespace zolt::pcasp {

// Accounting accounts and filters of an expense economic category.
class IPCASPDespesaResult
{
public:
    virtual ~IPCASPDespesaResult() = default;

    virtual QString GetContaDebito() const = 0;
    virtual QString GetFiltroDebito() const = 0;
    virtual QString GetContaCredito() const = 0;
    virtual QString GetFiltroCredito() const = 0;
    virtual void SetContaDebito(const QString &value) = 0;
    virtual void SetContaCredito(const QString &value) = 0;
    virtual void SetFiltroDebito(const QString &value) = 0;
    virtual void SetFiltroCredito(const QString &value) = 0;
};

} // namespace zolt::pcasp
