/*
 * Registers the demo's political agents and gives each budget unit a manager term and, in most
 * cases, a payment-authorizer term, writing the rows through the context's bulk inserters. write
 * calls addAgent for each person; addAgent inserts the agent and returns a running number, which
 * addTerm then records as the agent's code, so every agent must go through addAgent in the order
 * the database numbers them. Two planted faults are recorded in the context's fault list.
 */
#include "demo/DemoAgents.h"

#include "demo/DemoCatalog.h"
#include "demo/DemoDocuments.h"
#include "demo/DemoText.h"

#include <QRegularExpression>

namespace zolt::demo {

void DemoAgents::write()
{
    const int y = m_context.year();
    const QDate january(y, 1, 1);
    const QDate june(y, 6, 30);
    const QDate july(y, 7, 1);
    const QDate december(y, 12, 31);
    const int mayor = addAgent(u("JOÃO BATISTA DE SOUSA"), u("1"), january);
    addAgent(u("ANTÔNIA MARIA DE ARAÚJO"), u("2"), january);
    const int president = addAgent(u("FRANCISCO DAS CHAGAS MOURA"), u("4"), january);
    addAgent(u("RAIMUNDO NONATO PEREIRA"), u("3"), january);
    addAgent(u("MARIA DO SOCORRO GONÇALVES"), u("3"), january);
    // Registered in March, so that a month other than January sends an agent.
    addAgent(u("JOSÉ WILSON DE CARVALHO"), u("3"), QDate(y, 3, 15));
    // A deliberate fault: a fund manager registered with the kind the court refuses.
    const int fundManager = addAgent(u("CONCEIÇÃO DE MARIA BARBOSA"), u("6"), january);
    m_context.faults << u("agente político do tipo 6 (AGENTE POLITICO: TIPO INVÁLIDO OU NÃO "
                          "INFORMADO, janeiro)");
    const QString table = u("TCEPI_ORDENADOR");
    const QString managers = u("TCEPI_GESTOR");
    // Each unit takes one branch: units of empresa 2 get the president, unit 030100 the fund
    // manager, and every other unit a new secretary; the authorizer of empresa 1 units is the
    // mayor, elsewhere the secretary.
    for (const DemoUnit &unit : DemoCatalog::units()) {
        if (unit.empresa == 2) {
            addTerm(managers, president, unit.codlo, january, december);
            addTerm(table, president, unit.codlo, january, december);
            continue;
        }
        if (unit.codlo == u("030100")) {
            addTerm(managers, fundManager, unit.codlo, january, december);
            addTerm(table, fundManager, unit.codlo, january, december);
            continue;
        }
        const int secretary =
            addAgent(u("SECRETÁRIO(A) - ") + unit.nome.mid(21, 40).trimmed(), u("5"), january);
        // Ending one term on 30 June and starting the next on 1 July leaves neither a gap nor an
        // overlap, so each date has one manager and one authorizer.
        if (unit.codlo == u("020300")) {
            // The finance secretary changes in July: one term ends, the next begins.
            const int successor = addAgent(u("LUÍS GONZAGA NUNES"), u("5"), july);
            addTerm(managers, secretary, unit.codlo, january, june);
            addTerm(managers, successor, unit.codlo, july, december);
            addTerm(table, secretary, unit.codlo, january, june);
            addTerm(table, successor, unit.codlo, july, december);
            continue;
        }
        addTerm(managers, secretary, unit.codlo, january, december);
        // A deliberate fault: the culture unit has no payment authorizer.
        if (unit.codlo == u("020800"))
            continue;
        addTerm(table, unit.empresa == 1 ? mayor : secretary, unit.codlo, january, december);
    }
    m_context.faults << u("unidade 020800 sem ordenador de despesa (EMPENHOS: UNIDADE ORÇ. SEM "
                          "ORDENADOR DE DESPESA)");
}

int DemoAgents::addAgent(const QString &name, const QString &kind, const QDate &registered)
{
    ++m_agents;
    // The address is the lowercased first word plus the running number; NFD splits accented
    // letters into a base letter and a mark, and the filter then drops the mark along with
    // anything outside a-z, 0-9, @ and dot, so Ã ends up as a.
    const QString email = name.section(QLatin1Char(' '), 0, 0).toLower() +
                          QStringLiteral("%1@sjpiaui.pi.gov.br").arg(m_agents);
    m_context
        .table(u("TCEPI_AGENTEPOLITICO"),
               QString::fromLatin1("CODIGO,CPF,RG,ORGAO,NOME,MUNICIPIO,UF,EMAIL,TIPO,DATA")
                   .split(QLatin1Char(',')))
        .insert({0, DemoDocuments::cpf(quint64(412000000 + m_agents * 7919)),
                 QString::number(1200000 + m_agents * 37), u("SSP-PI"), name,
                 DemoCatalog::municipality(), "PI",
                 email.normalized(QString::NormalizationForm_D)
                     .remove(QRegularExpression(u("[^a-z0-9@.]"))),
                 kind, registered});
    // The database numbers agents from its generator in insertion order.
    return m_agents;
}

void DemoAgents::addTerm(const QString &table, int agent, const QString &unit, const QDate &from,
                         const QDate &to)
{
    m_context
        .table(table,
               QString::fromLatin1("CODIGO,CODIGO_AG,UNIDADE,DTINI,DTFIM").split(QLatin1Char(',')))
        .insert({0, agent, unit, from, to});
}

} // namespace zolt::demo
