/*
 * Plain value holder for the outcome of an expense lookup: a debit account and a credit account,
 * each paired with a filter text. Values are written through the setters and read back unchanged;
 * a field that was never set reads as an empty QString.
 */
#pragma once

#include "pcasp/IPCASPDespesaResult.h"

namespace zolt::pcasp {

class TPCASPDespesaResult : public IPCASPDespesaResult
{
public:
    QString GetContaDebito() const override { return FContaDebito; }
    QString GetFiltroDebito() const override { return FFiltroDebito; }
    QString GetContaCredito() const override { return FContaCredito; }
    QString GetFiltroCredito() const override { return FFiltroCredito; }
    void SetContaDebito(const QString &value) override;
    void SetContaCredito(const QString &value) override;
    void SetFiltroDebito(const QString &value) override;
    void SetFiltroCredito(const QString &value) override;

private:
    QString FFiltroCredito;
    QString FFiltroDebito;
    QString FContaCredito;
    QString FContaDebito;
};

} // namespace zolt::pcasp
