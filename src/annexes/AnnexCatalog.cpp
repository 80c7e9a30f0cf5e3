/*
 * Lists the rows of the annex window and maps annex numbers to the classes that print them.
 * entries() is the fixed list in window order. create() is the only place a number becomes an
 * annex. numbers() probes create() to learn which annexes exist, so a new annex needs a case there
 * and, for the window, a row in entries().
 */
#include "annexes/AnnexCatalog.h"

#include "annexes/AdditionalCreditsAnnex.h"
#include "annexes/AgreementsAnnex.h"
#include "annexes/BankReconciliationAnnex.h"
#include "annexes/BlankFormAnnex.h"
#include "annexes/CashBookAnnex.h"
#include "annexes/CommitmentsAnnex.h"
#include "annexes/ConsortiumAnnex.h"
#include "annexes/ExpenseAnnex.h"
#include "annexes/GoalsAnnex.h"
#include "annexes/PayablesAnnex.h"
#include "annexes/PaymentsAnnex.h"
#include "annexes/RevenueAnnex.h"
#include "annexes/WarehouseFlowAnnex.h"

namespace zolt::annexes {

namespace {
using A = AnnexCatalog::Action;

// Turns the UTF-8 literals, accents included, into QString and puts the arguments in Entry's field
// order, where showsLink comes last even though it is passed before info.
AnnexCatalog::Entry row(const char *annex, const char *description, int number, A action,
                        bool showsLink, const char *info = "")
{
    return {QString::fromUtf8(annex),
            QString::fromUtf8(description),
            number,
            action,
            QString::fromUtf8(info),
            showsLink};
}
} // namespace

const QList<AnnexCatalog::Entry> &AnnexCatalog::entries()
{
    // Built once, on the first call. Rows printed elsewhere have number 0 and an info text with
    // \r\n breaks. Annex 16 is the last row, labelled "...".
    static const QList<Entry> list = {
        row("ANEXO I", "Conciliação Bancária", 1, A::OwnWindow, true),
        row("ANEXO II", "Demonstrativo do Fluxo de Almoxarifado", 2, A::OwnWindow, false),
        row("ANEXO III", "Relação dos Débitos Junto ao RPPS", 3, A::PrintNow, true),
        row("ANEXO IV", "Relação dos Créditos Junto ao RPPS", 4, A::PrintNow, true),
        row("ANEXO V", "Demonstrativo da Execução da Receita Orçamentária", 5, A::PrintNow, true),
        row("ANEXO VI", "Demonstrativo da Execução da Despesa Orçamentária", 6, A::PrintNow, true),
        row("ANEXO VII", "Demonstrativo da Conta Caixa", 7, A::OwnWindow, true),
        row("ANEXO VIII", "Relação de Empenhos Emitidos", 8, A::PrintNow, true),
        row("ANEXO IX", "Relação de Pagamentos Realizados", 9, A::OwnWindow, true),
        row("ANEXO X", "Demonstrativos dos Créditos Adicionais", 10, A::PrintNow, true),
        row("ANEXO XI", "Demonstrativo dos Adiantamentos Concedidos", 0, A::ElsewhereInfo, false,
            "Emitir Relatório pelo Módulo ::CONTAS::\r\nMenu Relatórios> Opção> 17. Relação de "
            "Adiantamentos"),
        row("ANEXO XII", "Relação de Restos a Pagar", 12, A::PrintNow, true),
        row("ANEXO XIII", "Demonstrativo das Transferências Recebidas dos Entes Consorciados", 13,
            A::PrintNow, true),
        row("ANEXO XIV", "Processo Seletivo Simplificado Realizado", 14, A::PrintNow, true),
        row("ANEXO XV", "Relação de Convênios Firmados", 15, A::PrintNow, true),
        row("...", "Demonstrativo Analítico", 0, A::ElsewhereInfo, false,
            "Emitir Relatório pelo Módulo ::DIÁRIO/RAZÃO::\r\nMenu Anexos> Opção> Balancete"),
        row("...", "Demonstrativo Financeiro", 0, A::ElsewhereInfo, false,
            "Emitir Relatório pelo Módulo ::CONTAS::\r\nMenu Relatórios> Opção> 6. Balancete "
            "Financeiro"),
        row("...", "Demonstrativo de Metas e Prioridades", 16, A::PrintNow, false),
    };
    return list;
}

QString AnnexCatalog::notBuiltText(const Entry &entry)
{
    // For example "ANEXO I - Conciliação Bancária: este anexo ainda não está disponível nesta
    // versão."
    return entry.annex + QStringLiteral(" - ") + entry.description +
           QStringLiteral(": este anexo ainda não está disponível nesta versão.");
}

std::unique_ptr<Annex> AnnexCatalog::create(int number)
{
    // Annexes 3, 4 and 14 share BlankFormAnnex, each with its own form. Numbers 11 and 0, and any
    // number outside 1 to 16, give nullptr.
    switch (number) {
    case 1:
        return std::make_unique<BankReconciliationAnnex>();
    case 2:
        return std::make_unique<WarehouseFlowAnnex>();
    case 3:
        return std::make_unique<BlankFormAnnex>(BlankFormAnnex::Form::PensionDebts);
    case 4:
        return std::make_unique<BlankFormAnnex>(BlankFormAnnex::Form::PensionCredits);
    case 5:
        return std::make_unique<RevenueAnnex>();
    case 6:
        return std::make_unique<ExpenseAnnex>();
    case 7:
        return std::make_unique<CashBookAnnex>();
    case 8:
        return std::make_unique<CommitmentsAnnex>();
    case 9:
        return std::make_unique<PaymentsAnnex>();
    case 10:
        return std::make_unique<AdditionalCreditsAnnex>();
    case 12:
        return std::make_unique<PayablesAnnex>();
    case 13:
        return std::make_unique<ConsortiumAnnex>();
    case 14:
        return std::make_unique<BlankFormAnnex>(BlankFormAnnex::Form::SelectionProcesses);
    case 15:
        return std::make_unique<AgreementsAnnex>();
    case 16:
        return std::make_unique<GoalsAnnex>();
    default:
        return nullptr;
    }
}

QList<int> AnnexCatalog::numbers()
{
    QList<int> printed;
    // Each probe builds and drops an annex object. The bound of 16 is fixed, so an annex numbered
    // above it must be added here. The result is 1 to 10 and 12 to 16.
    for (int number = 1; number <= 16; ++number)
        if (create(number))
            printed << number;
    return printed;
}

QList<int> AnnexCatalog::withoutQuestions()
{
    // A fixed list, not derived from question() or the catalog's actions. An annex that should
    // print with annex --all must be added here by hand.
    return {3, 4, 5, 6, 10, 13, 14, 15};
}

} // namespace zolt::annexes
