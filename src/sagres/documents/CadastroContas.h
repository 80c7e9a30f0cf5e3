#pragma once

#include "sagres/Layout.h"

#include <functional>

namespace zolt::sagres {

class LayoutScope;

// The bank and cash accounts of the entities. January sends every account and one "CONTA
// CAIXA" that stands for all cash accounts; later months only the accounts inserted in the
// month. The cash accounts of the books themselves are never sent.
class CadastroContas : public Layout
{
public:
    // Answers the cash-account question: true stops the run.
    using StopQuestion = std::function<bool(const QString &text)>;

    QString title() const override { return QStringLiteral("5. CADASTRO DE CONTA BANCÁRIA"); }
    QString name() const override { return QStringLiteral("CadastroContaBancaria"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;

    // Before the layout runs: a cash account classified other than the court's standard type
    // spoils the journal. Each such account is logged, then the user is asked whether to stop
    // (up to 2014 whenever the entity's cash class is not "1"). Yes throws SilentAbort.
    // Returns whether anything was logged; the layout's status then shows errors.
    static bool checkCashAccounts(LayoutScope &scope, const StopQuestion &askStop);
    static QString cashQuestion();

    void setCashAccountFault(bool fault) { m_cashFault = fault; }

private:
    bool m_cashFault = false;
};

} // namespace zolt::sagres
