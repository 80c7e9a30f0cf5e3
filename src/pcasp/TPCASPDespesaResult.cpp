/*
 * Setters for the expense result's debit and credit accounts and their filters. Each one stores
 * the given text unchanged, with no check.
 */
#include "pcasp/TPCASPDespesaResult.h"

namespace zolt::pcasp {

void TPCASPDespesaResult::SetContaDebito(const QString &value)
{
    FContaDebito = value;
}

void TPCASPDespesaResult::SetContaCredito(const QString &value)
{
    FContaCredito = value;
}

void TPCASPDespesaResult::SetFiltroDebito(const QString &value)
{
    FFiltroDebito = value;
}

void TPCASPDespesaResult::SetFiltroCredito(const QString &value)
{
    FFiltroCredito = value;
}

} // namespace zolt::pcasp
