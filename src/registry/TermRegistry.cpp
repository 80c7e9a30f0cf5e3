/*
 * Gives the managers' and payment authorizers' term windows their table, texts, queries and field
 * logic on top of RecordRegistry, with Kind choosing between TCEPI_GESTOR and TCEPI_ORDENADOR
 * throughout. Leaving the agent or unit box looks up the typed code and fills the read-only
 * display columns through setAgent and setUnit. ok checks the dates before the base save. fillAll
 * copies the loaded term to every unit that UnitSearch returns, as rows of the one record dataset,
 * so the base save writes them together. deleteAll empties the whole table in its own transaction
 * before reopening the list.
 */
#include "registry/TermRegistry.h"

#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "data/TransactionGuard.h"

#include <QDate>
#include <QSqlQuery>

namespace zolt::registry {

namespace {

// Column names written by the look-ups and by fillAll, so each is spelled once.
const QString kAgent = QStringLiteral("CODIGO_AG");
const QString kUnit = QStringLiteral("UNIDADE");

} // namespace

// The exercise year is only kept here; each unitSearch() call builds a new UnitSearch from it.
TermRegistry::TermRegistry(const QSqlDatabase &db, shell::Prompter &prompter, Kind kind,
                           QString exerciseYear)
    : RecordRegistry(db, prompter), m_kind(kind), m_year(std::move(exerciseYear))
{
}

// Every query, the describe text and deleteAll's statement take their table from here, so Kind
// alone separates the two registers.
QString TermRegistry::table() const
{
    return m_kind == Kind::Gestor ? QStringLiteral("TCEPI_GESTOR")
                                  : QStringLiteral("TCEPI_ORDENADOR");
}

QString TermRegistry::windowTitle() const
{
    return m_kind == Kind::Gestor ? QStringLiteral("Cadastro de Gestores por Unidade Orçamentária ")
                                  : QStringLiteral("Cadastro de Ordenador de Despesa");
}

QString TermRegistry::fillAllCaption() const
{
    return m_kind == Kind::Gestor
               ? QStringLiteral("Cadastrar Gestores para todas as Unidade Orçamentárias")
               : QStringLiteral("Cadastrar Ordenador para todas as Unidade Orçamentárias");
}

QString TermRegistry::warning() const
{
    return m_kind == Kind::Gestor
               ? QStringLiteral("Atenção! não cadastre o mesmo gestor \rpara a mesma unidade no "
                                "mesmo período!")
               : QStringLiteral("Atenção! não cadastre o mesmo ordenador \rpara a mesma unidade "
                                "no mesmo período!");
}

// The unit's name comes through the unit code (CODLO), the code the list, the look-ups and the
// delivery use.
QString TermRegistry::recordSql() const
{
    // The LEFT JOINs keep a term whose agent or unit row is gone; its CPF, NOME and NOME_UNIDADE
    // then come back null.
    return QStringLiteral("SELECT G.CODIGO, G.CODIGO_AG, A.CPF, A.NOME, G.UNIDADE,"
                          " T.NOME AS NOME_UNIDADE,"
                          " G.DTINI, G.DTFIM FROM ") +
           table() +
           QStringLiteral(" G LEFT JOIN TCEPI_AGENTEPOLITICO A ON A.CODIGO = G.CODIGO_AG"
                          " LEFT JOIN TABUNIDADE T ON T.CODLO = G.UNIDADE WHERE G.CODIGO = ?");
}

// Unlike recordSql, a unit missing from TABUNIDADE is listed under a fixed placeholder name, and
// G.CODIGO comes last in the order so two terms of one unit with the same start keep a fixed
// order.
QString TermRegistry::listSql() const
{
    // Both lists in unit and date order: the authorizers' list had none, which made a term
    // hard to find again.
    return QStringLiteral("SELECT G.CODIGO, G.CODIGO_AG, A.CPF, A.NOME, G.UNIDADE,"
                          " COALESCE(T.NOME,'UNIDADE ORÇAMENTARIA') AS NOME_UNIDADE,"
                          " G.DTINI, G.DTFIM FROM ") +
           table() +
           QStringLiteral(" G LEFT JOIN TCEPI_AGENTEPOLITICO A ON A.CODIGO = G.CODIGO_AG"
                          " LEFT JOIN TABUNIDADE T ON T.CODLO = G.UNIDADE"
                          " ORDER BY G.UNIDADE, G.DTINI, G.CODIGO");
}

// The navigation buttons step through the same unit and start-date order as the list, so first,
// prior, next and last follow what the user sees.
QString TermRegistry::orderedListSql() const
{
    return listSql();
}

// This runs after every (re)open of the record, so the marks are set again each time; setAgent and
// setUnit lift them only around their own writes.
void TermRegistry::prepareRecord()
{
    // Display values, never written back.
    for (const char *name : {"CPF", "NOME", "NOME_UNIDADE"})
        record().setReadOnly(QString::fromLatin1(name));
}

QString TermRegistry::describe(const data::DataSet &r, int row) const
{
    // With no row to name (a negative row) a generic text is used; otherwise padding is trimmed,
    // e.g. NOME "JOSE   " and unit "02.01" give O período de "JOSE" na unidade 02.01.
    if (row < 0)
        return QStringLiteral("O período");
    return QStringLiteral("O período de \"%1\" na unidade %2")
        .arg(r.value(row, QStringLiteral("NOME")).toString().trimmed(),
             r.value(row, kUnit).toString().trimmed());
}

void TermRegistry::setAgent(const std::optional<AgentChoice> &agent)
{
    // Without a loaded row there is nothing to fill, so the choice is dropped without a message.
    if (!hasRecord())
        return;
    data::DataSet &r = record();
    const int row = r.currentRow();
    // An empty optional writes nulls into the code and both display columns, which is how a failed
    // look-up clears the agent.
    r.setValue(row, kAgent, agent ? QVariant(agent->CODIGO) : QVariant());
    // CPF and NOME are read-only for writing; the dataset still shows what was chosen.
    r.setReadOnly(QStringLiteral("CPF"), false);
    // The display columns carry the read-only mark from prepareRecord; it is lifted only for these
    // two writes and set again right after, so they stay display-only.
    r.setReadOnly(QStringLiteral("NOME"), false);
    r.setValue(row, QStringLiteral("CPF"), agent ? QVariant(agent->CPF) : QVariant());
    r.setValue(row, QStringLiteral("NOME"), agent ? QVariant(agent->NOME) : QVariant());
    r.setReadOnly(QStringLiteral("CPF"));
    r.setReadOnly(QStringLiteral("NOME"));
}

void TermRegistry::setUnit(const std::optional<UnitChoice> &unit)
{
    if (!hasRecord())
        return;
    data::DataSet &r = record();
    const int row = r.currentRow();
    // Same pattern as setAgent, for the unit code and its one display column NOME_UNIDADE.
    r.setValue(row, kUnit, unit ? QVariant(unit->UNIDADE) : QVariant());
    r.setReadOnly(QStringLiteral("NOME_UNIDADE"), false);
    r.setValue(row, QStringLiteral("NOME_UNIDADE"), unit ? QVariant(unit->NOME) : QVariant());
    r.setReadOnly(QStringLiteral("NOME_UNIDADE"));
}

bool TermRegistry::agentLeft()
{
    if (!hasRecord())
        return true;
    // An empty box is accepted without a look-up, so the user may leave it blank and fill it
    // later.
    const QString typed = record().value(kAgent).toString().trimmed();
    if (typed.isEmpty())
        return true;
    bool number = false;
    // Text that is not a whole number skips the database and counts as not found, e.g. "12a"
    // clears the agent and shows the warning just as an unknown code 999 would.
    const int code = typed.toInt(&number);
    const std::optional<AgentChoice> agent =
        number ? AgentSearch::find(m_db, code) : std::optional<AgentChoice>();
    setAgent(agent);
    if (!agent) {
        m_prompter.message(QStringLiteral("Código do Agente Político não Encontrada!"),
                           QStringLiteral("Atenção"), shell::MessageIcon::Warning);
    }
    return agent.has_value();
}

bool TermRegistry::unitLeft()
{
    if (!hasRecord())
        return true;
    const QString typed = record().value(kUnit).toString().trimmed();
    if (typed.isEmpty())
        return true;
    // Only an exact match among the units sent this year counts; UnitSearch::find reads that whole
    // list on each call.
    const std::optional<UnitChoice> unit = unitSearch().find(typed);
    setUnit(unit);
    if (!unit) {
        m_prompter.message(QStringLiteral("Unidade Orçamentária não Encontrada!"),
                           QStringLiteral("Atenção"), shell::MessageIcon::Warning);
    }
    return unit.has_value();
}

bool TermRegistry::endBeforeStart() const
{
    // The record is read through the non-const record() accessor; nothing is written.
    auto *self = const_cast<TermRegistry *>(this);
    if (!hasRecord())
        return false;
    const QDate start = self->record().value(QStringLiteral("DTINI")).toDate();
    const QDate end = self->record().value(QStringLiteral("DTFIM")).toDate();
    // An empty or unparsable date gives an invalid QDate and the term is then never reported as
    // ending early; an end one day before the start returns true, an end equal to the start
    // returns false.
    return start.isValid() && end.isValid() && end < start;
}

bool TermRegistry::ok()
{
    // The date check runs before save, so an inverted term is never sent to the database and the
    // record stays in its editing state.
    if (endBeforeStart()) {
        m_prompter.message(QStringLiteral("A Data Final não pode ser anterior à Data Início!"),
                           QStringLiteral("Erro"), shell::MessageIcon::Error);
        return false;
    }
    return save();
}

bool TermRegistry::fillAll()
{
    if (!hasRecord())
        return false;
    data::DataSet &r = record();
    const QVariant agent = r.value(kAgent);
    const QDate start = r.value(QStringLiteral("DTINI")).toDate();
    // The agent is checked as text, so a null or blank code stops the command before the question
    // is asked.
    if (agent.toString().trimmed().isEmpty()) {
        m_prompter.message(
            QStringLiteral("Selecione um Agente Político Antes de Continuar!, Operação Cancelada."),
            QStringLiteral("Atenção"), shell::MessageIcon::Warning);
        return false;
    }
    // A start date is required here though not by ok; the end date may stay empty but, if given,
    // must not precede the start.
    if (!start.isValid()) {
        m_prompter.message(QStringLiteral("Data Inicial não pode Ser Vázia!, Operação Cancelada."),
                           QStringLiteral("Atenção"), shell::MessageIcon::Warning);
        return false;
    }
    if (endBeforeStart()) {
        m_prompter.message(QStringLiteral("A Data Final não pode ser anterior à Data Início!"),
                           QStringLiteral("Erro"), shell::MessageIcon::Error);
        return false;
    }
    const QString question =
        m_kind == Kind::Gestor
            ? QStringLiteral("Deseja Cadastrar o Mesmo Gestor para Todas a Unidades "
                             "Orçamentárias?")
            : QStringLiteral("Deseja Cadastrar o Mesmo Ordenador de Despesa para Todas a "
                             "Unidades Orçamentárias?");
    // Declining leaves the record as it was, still with its one row.
    if (!m_prompter.ask(question, QStringLiteral("TCE-PI")))
        return false;
    // An empty unit list cancels before any row is added, so the record is unchanged.
    const QList<UnitChoice> units = unitSearch().unitsForFillAll();
    if (units.isEmpty()) {
        m_prompter.message(
            QStringLiteral("Nenhuma Unidade Orçamentária Encontrada, Operação Cancelada!"),
            QStringLiteral("Atenção"), shell::MessageIcon::Warning);
        return false;
    }
    // Every unit's term in the one dataset, so that they are saved together or not at all.
    const QVariant end = r.value(QStringLiteral("DTFIM"));
    // The first pass reuses the row on screen; each later unit gets an appended row, written at
    // whatever row is current after append. With three units, the loaded term takes the first unit
    // and two new rows take the others, all with the same agent, start and end.
    for (int i = 0; i < units.size(); ++i) {
        if (i > 0)
            r.append();
        const int row = r.currentRow();
        r.setValue(row, kAgent, agent);
        r.setValue(row, kUnit, units[i].UNIDADE);
        r.setValue(row, QStringLiteral("DTINI"), start);
        // An end that is not a valid date is stored as null rather than as the typed value.
        r.setValue(row, QStringLiteral("DTFIM"), end.toDate().isValid() ? end : QVariant());
    }
    // On a refusal the base save has already told the user and kept every filled row, so no
    // success message is shown.
    if (!save())
        return false;
    m_prompter.message(m_kind == Kind::Gestor
                           ? QStringLiteral("Gestores Cadastrados Com Sucesso!")
                           : QStringLiteral("Ordenadores de Despesa Cadastrados Com Sucesso!"),
                       QStringLiteral("Atenção"), shell::MessageIcon::Information);
    return true;
}

bool TermRegistry::deleteAll()
{
    const QString question =
        m_kind == Kind::Gestor
            ? QStringLiteral("Deseja Realmente Excluir Toda a Lista de Gestores?")
            : QStringLiteral("Deseja Realmente Excluir Toda a Lista de Ordenadores?");
    // The question is the only guard before the whole table is deleted.
    if (!m_prompter.ask(question, QStringLiteral("TCE-PE")))
        return false;
    try {
        // commit() is reached only when the DELETE raised no DatabaseError; on an error its
        // message is shown and the method returns before the record is closed or the list
        // reopened.
        data::TransactionGuard transaction(m_db);
        data::SqlGateway::run(m_db, QStringLiteral("excluir a lista"),
                              QStringLiteral("DELETE FROM ") + table());
        transaction.commit();
    } catch (const data::DatabaseError &e) {
        m_prompter.message(e.message(), QStringLiteral("Erro"), shell::MessageIcon::Error);
        return false;
    }
    // The record is closed first because its row no longer exists; open() then reloads the now
    // empty list and returns to browsing.
    if (record().isOpen())
        record().close();
    open();
    m_prompter.message(QStringLiteral("Operação Realizada com Sucesso!"), QStringLiteral("Atenção"),
                       shell::MessageIcon::Information);
    return true;
}

} // namespace zolt::registry
