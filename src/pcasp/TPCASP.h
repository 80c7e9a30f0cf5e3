/*
 * Declares the IPCASP implementation for one state and fiscal year. It answers expense and revenue
 * account lookups, plan depth, sub-detail digits, counterpart accounts and auxiliary data through
 * a data-access object shared with the caller. The state codes used for the revenue, expense and
 * plan tables, and the default-plan flag, are kept in fields and returned inline.
 */
#pragma once

#include "pcasp/IPCASP.h"
#include "pcasp/IPCASPDataAccess.h"
#include "pcasp/TPCASPUF.h"

#include <memory>

namespace zolt::pcasp {

class TPCASP : public IPCASP
{
public:
    // Reads the client record's PCASP flag and the state's settings at once; database errors
    // are thrown to the caller.
    TPCASP(const QString &estado, const QString &exercicio,
           std::shared_ptr<IPCASPDataAccess> dataAccess);

    static std::unique_ptr<IPCASP> Create(const QString &estado, const QString &exercicio,
                                          std::shared_ptr<IPCASPDataAccess> dataAccess);

    std::unique_ptr<IPCASPDespesaResult> GetDespesa(const QString &catec) const override;
    std::unique_ptr<IPCASPReceitaResult> GetReceita(const QString &codre) const override;
    bool UtilizaPcasp() const override;
    bool UtilizaEstruturaEstadual() const override;
    bool UtilizaPlanoPadrao() const override { return FUtilizaPlanoPadrao; }
    QString UFReceita() const override { return F_UF_RECEITA; }
    QString UFDespesa() const override { return F_UF_DESPESA; }
    QString UFPlano() const override { return F_UF_PLANO; }
    int NiveisPlano() const override;
    int DigitosSubdesdobro(const QString &uf) const override;
    QString ContaContrapartida(const QString &conta) const override;
    std::optional<QVariant> FragmentoContaCorrente(int tipo, const QString &modo) const override;
    QVariant DadosArquivoAuxiliar(const QString &nome) const override;

private:
    void CarregaEstado();
    bool CalculaUtilizaPcasp() const;
    // States whose tables before 2014 were the default plan's.
    bool before2014In(std::initializer_list<const char *> states) const;

    // Shared ownership keeps the data-access object alive for as long as this plan exists,
    // whatever the caller later does with its own pointer.
    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    QString FExercicio;
    QString FEstado;
    // Mutable, like FCunsultaUtilizaPcasp, so the const UtilizaPcasp path can store its answer.
    // The query flag starts out true.
    mutable bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    mutable bool FCunsultaUtilizaPcasp = true;
    QString F_UF_RECEITA;
    QString F_UF_DESPESA;
    QString F_UF_PLANO;
};

} // namespace zolt::pcasp
