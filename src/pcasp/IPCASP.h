#pragma once

#include "pcasp/IPCASPDespesaResult.h"
#include "pcasp/IPCASPReceitaResult.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace zolt::pcasp {

// The accounting-plan engine: the chart-of-accounts rules of the client's state and year.
// Lookups run one query each on the plan database; database errors reach the caller.
class IPCASP
{
public:
    virtual ~IPCASP() = default;

    // Accounts and filters of an expense economic category (dotted, as typed in the suite).
    virtual std::unique_ptr<IPCASPDespesaResult> GetDespesa(const QString &catec) const = 0;
    // Accounts and filters of a revenue code (dotted, as typed in the suite).
    virtual std::unique_ptr<IPCASPReceitaResult> GetReceita(const QString &codre) const = 0;
    // Whether the PCASP is in force for the year; worked out once.
    virtual bool UtilizaPcasp() const = 0;
    virtual bool UtilizaEstruturaEstadual() const = 0;
    virtual bool UtilizaPlanoPadrao() const = 0;
    virtual QString UFReceita() const = 0;
    virtual QString UFDespesa() const = 0;
    virtual QString UFPlano() const = 0;
    virtual int NiveisPlano() const = 0;
    virtual int DigitosSubdesdobro(const QString &uf) const = 0;
    virtual QString ContaContrapartida(const QString &conta) const = 0;
    // The account-detail fragment of a kind: "S" select list and "G" group-by as text, "A"
    // column names as a QStringList. Nothing when the plan in force has none for the kind
    // and mode; use requireFragment to splice one into a query.
    virtual std::optional<QVariant> FragmentoContaCorrente(int tipo, const QString &modo) const = 0;
    // The stored content of an auxiliary file, or a null QVariant when there is none.
    virtual QVariant DadosArquivoAuxiliar(const QString &nome) const = 0;
};

} // namespace zolt::pcasp
