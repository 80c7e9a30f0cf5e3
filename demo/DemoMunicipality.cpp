/*
 * Builds a whole demo year into a suite database. One DemoTransaction and one DemoContext are
 * shared by the writers, which run in a fixed order: registers, agents, register changes, budget
 * and carry-over, then twelve months of decrees, carry-over and execution, then closing and
 * annexes. After the commit it adds the logo and statistics and keeps row counts as text for
 * summary().
 */
#include "demo/DemoMunicipality.h"

#include "data/TerminationRequest.h"
#include "demo/DemoAgents.h"
#include "demo/DemoAnnexes.h"
#include "demo/DemoBudget.h"
#include "demo/DemoCarryOver.h"
#include "demo/DemoClosing.h"
#include "demo/DemoContext.h"
#include "demo/DemoError.h"
#include "demo/DemoExecution.h"
#include "demo/DemoRegisterChanges.h"
#include "demo/DemoRegisters.h"
#include "demo/DemoStatistics.h"
#include "demo/DemoTransaction.h"
#include "demo/DemoUnrelatedCodes.h"

namespace zolt::demo {

DemoMunicipality::DemoMunicipality(const DemoOptions &options) : m_options(options) {}

void DemoMunicipality::fill(QSqlDatabase &suiteDb)
{
    DemoTransaction transaction(suiteDb);
    DemoContext context(m_options, transaction);
    DemoRegisters(context).write();
    DemoAgents(context).write();
    DemoRegisterChanges(context).write();
    DemoBudget budget(context);
    budget.write();
    DemoCarryOver carryOver(context);
    carryOver.write();
    DemoExecution execution(context);
    // Months run in order, and each month writes the budget decrees before carry-over and
    // execution. The termination request is checked before each month, so an interruption throws
    // DemoError between months.
    for (int month = 1; month <= 12; ++month) {
        // Ctrl+C: stop here; the workspace is removed as after any failure.
        if (data::TerminationRequest::requested())
            throw DemoError(QStringLiteral("Criação do ambiente de demonstração interrompida."));
        budget.writeDecrees(month);
        carryOver.writeMonth(month);
        execution.writeMonth(month);
    }
    // Closing receives whatever the execution left open after December.
    DemoClosing(context).write(execution.open());
    if (m_options.unrelatedCodes)
        DemoUnrelatedCodes(context).write();
    DemoAnnexes(context).write();
    // The logo and statistics are written after the commit, outside the demo transaction.
    transaction.commit();
    DemoAnnexes::writeLogo(suiteDb);
    DemoStatistics::refresh(suiteDb);

    const QMap<QString, qint64> counts = context.counts();
    // A table the context never counted reads as 0, since QMap::value returns a
    // default-constructed value.
    const auto count = [&counts](const char *table) {
        return counts.value(QString::fromLatin1(table));
    };
    // Cleared so that calling fill() again replaces the summary instead of adding to it.
    m_summary.clear();
    m_summary << QStringLiteral("município: %1").arg(QStringLiteral("SÃO JOÃO DO PIAUÍ"))
              << QStringLiteral("entidades: %1").arg(count("TABEMPRESA"))
              << QStringLiteral("unidades orçamentárias: %1").arg(count("TABUNIDADE"))
              << QStringLiteral("fichas de despesa: %1").arg(count("DESDIS"))
              << QStringLiteral("fichas de receita: %1").arg(count("RECDIS"))
              << QStringLiteral("fornecedores: %1").arg(count("DESFOR"))
              << QStringLiteral("contas bancárias: %1").arg(count("DESCON"))
              << QStringLiteral("agentes políticos: %1").arg(count("TCEPI_AGENTEPOLITICO"))
              << QStringLiteral("empenhos: %1").arg(count("DESPES"))
              << QStringLiteral("ordens de pagamento: %1").arg(count("ORDPAG"))
              << QStringLiteral("lançamentos do diário: %1").arg(context.journal().entries())
              << QStringLiteral("linhas do diário: %1").arg(context.journal().lines());
    for (const QString &fault : std::as_const(context.faults))
        m_summary << QStringLiteral("falha proposital: %1").arg(fault);
}

QStringList DemoMunicipality::summary() const
{
    return m_summary;
}

} // namespace zolt::demo
