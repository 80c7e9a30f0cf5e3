#pragma once

#include "app/RecordWindowFrame.h"
#include "registry/TermRegistry.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace zolt::app {

// "Cadastro de Gestores por Unidade Orçamentária " (TFrmAgPoliticoGestorUnidade) and
// "Cadastro de Ordenador de Despesa" (TFrmAgPoliticoOrdenador): the terms of the managers or
// of the payment authorizers over TermRegistry.
class TermWindow : public RecordWindowFrame
{
    Q_OBJECT
public:
    using AgentPicker = std::function<std::optional<registry::AgentChoice>(QWidget *parent)>;
    using UnitPicker = std::function<std::optional<registry::UnitChoice>(QWidget *parent)>;

    // Lists the terms at once; throws data::DatabaseError when they cannot be read.
    TermWindow(const QSqlDatabase &db, shell::Prompter &prompter, registry::TermRegistry::Kind kind,
               const QString &exerciseYear, AgentPicker agents, UnitPicker units,
               QWidget *parent = nullptr);

    registry::TermRegistry &logic() { return m_logic; }
    QLineEdit *agentCode() const { return m_agent; }
    QLineEdit *unitCode() const { return m_unit; }
    QLineEdit *start() const { return m_start; }
    QLineEdit *end() const { return m_end; }
    QLabel *agentName() const { return m_agentName; }
    QLabel *unitName() const { return m_unitName; }
    void pickAgent();
    void pickUnit();

protected:
    void showRecord() override;
    void storeRecord() override;
    bool confirm() override;
    void setControlsEditable(bool editable) override;
    QWidget *firstField() const override;

private:
    void showLookups();
    bool datesAccepted();

    registry::TermRegistry m_logic;
    AgentPicker m_agents;
    UnitPicker m_units;
    QLineEdit *m_agent = nullptr;
    QLineEdit *m_unit = nullptr;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
    QLabel *m_agentName = nullptr;
    QLabel *m_unitName = nullptr;
    QList<QWidget *> m_editOnly;
};

} // namespace zolt::app
