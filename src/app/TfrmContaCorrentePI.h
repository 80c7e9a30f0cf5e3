#pragma once

#include "corrections/BankAccountSendReference.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableView;

namespace zolt::app {

// "Acerta Conta Corrente para Exportar para o  SAGRES": the month each bank account is sent in.
class TfrmContaCorrentePI : public QDialog
{
    Q_OBJECT
public:
    // Throws data::DatabaseError when the accounts cannot be read.
    TfrmContaCorrentePI(const QSqlDatabase &db, shell::Prompter &prompter,
                        QWidget *parent = nullptr);

    corrections::BankAccountSendReference &logic() { return m_logic; }
    // The reference date box of "Alterar Todas"; no date while it shows empty.
    QDateEdit *dateBox() const;
    QDate chosenDate() const;

private:
    void filtrar();
    void reject() override;

    corrections::BankAccountSendReference m_logic;
    shell::Prompter &m_prompter;
    QComboBox *m_entity = nullptr;
    QLineEdit *m_account = nullptr;
    QDateEdit *m_date = nullptr;
    QTableView *m_grid = nullptr;
};

} // namespace zolt::app
