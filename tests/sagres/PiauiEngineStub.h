#pragma once

#include "pcasp/ContaCorrenteFragments.h"
#include "pcasp/IPCASP.h"

namespace zolt::test {

// The accounting-plan engine of a Piauí client as the accounting entries see it: only the
// account-detail fragments of the year, straight from the plan's tables.
class PiauiEngineStub : public pcasp::IPCASP
{
public:
    explicit PiauiEngineStub(QString year) : m_year(std::move(year)) {}

    std::unique_ptr<pcasp::IPCASPDespesaResult> GetDespesa(const QString &) const override
    {
        return nullptr;
    }
    std::unique_ptr<pcasp::IPCASPReceitaResult> GetReceita(const QString &) const override
    {
        return nullptr;
    }
    bool UtilizaPcasp() const override { return true; }
    bool UtilizaEstruturaEstadual() const override { return true; }
    bool UtilizaPlanoPadrao() const override { return false; }
    QString UFReceita() const override { return QStringLiteral("PI"); }
    QString UFDespesa() const override { return QStringLiteral("PI"); }
    QString UFPlano() const override { return m_plan; }
    int NiveisPlano() const override { return 7; }
    int DigitosSubdesdobro(const QString &) const override { return 2; }
    QString ContaContrapartida(const QString &) const override { return QString(); }
    std::optional<QVariant> FragmentoContaCorrente(int tipo, const QString &modo) const override
    {
        return pcasp::ContaCorrenteFragments::FragmentoContaCorrente(m_plan, m_year, tipo, modo);
    }
    QVariant DadosArquivoAuxiliar(const QString &) const override { return QVariant(); }

    // A plan without the Piauí fragments of some kinds ("PA" has no group-by at all).
    void setPlan(const QString &plan) { m_plan = plan; }

private:
    QString m_year;
    QString m_plan = QStringLiteral("PI");
};

} // namespace zolt::test
