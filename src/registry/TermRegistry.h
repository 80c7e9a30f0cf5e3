#pragma once

#include "registry/AgentSearch.h"
#include "registry/RecordRegistry.h"
#include "registry/UnitSearch.h"

#include <optional>

namespace zolt::registry {

// The terms of the managers (TCEPI_GESTOR) or of the payment authorizers (TCEPI_ORDENADOR) of
// the budget units: the logic of the windows TFrmAgPoliticoGestorUnidade and
// TFrmAgPoliticoOrdenador, which differ only in their table and texts.
class TermRegistry : public RecordRegistry
{
public:
    enum class Kind { Gestor, Ordenador };

    TermRegistry(const QSqlDatabase &db, shell::Prompter &prompter, Kind kind,
                 QString exerciseYear);

    Kind kind() const { return m_kind; }
    QString windowTitle() const;
    QString fillAllCaption() const;
    QString warning() const;

    // Leaving the agent code: the agent's CPF and name, or all three cleared with a message.
    bool agentLeft();
    // Leaving the unit code: the unit's name, or both cleared with a message.
    bool unitLeft();
    // The answer of the agent search or of the unit search; none clears the fields.
    void setAgent(const std::optional<AgentChoice> &agent);
    void setUnit(const std::optional<UnitChoice> &unit);

    // "&Ok". A term whose end comes before its start is refused with a message (the field to
    // go back to is the end date); returns whether the term was saved.
    bool ok();

    // The same agent and dates for every unit sent this year: the term on screen takes the
    // first unit, a new term each further one, all in one transaction. Returns whether the
    // terms were saved.
    bool fillAll();
    // Every term of the table, after one question.
    bool deleteAll();

    UnitSearch unitSearch() const { return UnitSearch(m_db, m_year); }

protected:
    QString table() const override;
    QString recordSql() const override;
    QString listSql() const override;
    QString orderedListSql() const override;
    QString describe(const data::DataSet &record, int row) const override;
    void prepareRecord() override;

private:
    bool endBeforeStart() const;

    Kind m_kind;
    QString m_year;
};

} // namespace zolt::registry
