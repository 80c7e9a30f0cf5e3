#pragma once

#include "app/RecordWindowFrame.h"
#include "registry/AgentRegistry.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zolt::app {

// "Cadastro de Agente Político": the register of political agents over AgentRegistry.
class TFrmAgPolitico : public RecordWindowFrame
{
    Q_OBJECT
public:
    // Lists the agents at once; throws data::DatabaseError when they cannot be read.
    TFrmAgPolitico(const QSqlDatabase &db, shell::Prompter &prompter, QWidget *parent = nullptr);

    registry::AgentRegistry &logic() { return m_logic; }
    QLineEdit *field(const QString &column) const;
    QComboBox *kind() const { return m_kind; }
    QLineEdit *searchText() const { return m_search; }
    QLabel *counter() const { return m_counter; }

protected:
    void showRecord() override;
    void storeRecord() override;
    bool confirm() override;
    void setControlsEditable(bool editable) override;
    QWidget *firstField() const override;
    bool canLeave(QWidget *control) override;

private:
    void search();

    registry::AgentRegistry m_logic;
    QList<std::pair<QString, QLineEdit *>> m_fields;
    QComboBox *m_kind = nullptr;
    QLineEdit *m_search = nullptr;
    QRadioButton *m_byCode = nullptr;
    QLabel *m_counter = nullptr;
};

} // namespace zolt::app
