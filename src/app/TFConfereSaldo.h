#pragma once

#include "corrections/AccountBalanceCheck.h"
#include "report/ReportDocument.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;

namespace zolt::app {

// "Lista Resumida dos Valores do Diário para a Conta": an account's movement month by month.
class TFConfereSaldo : public QDialog
{
    Q_OBJECT
public:
    TFConfereSaldo(const QSqlDatabase &db, shell::Prompter &prompter, QWidget *parent = nullptr);

    corrections::AccountBalanceCheck &logic() { return m_logic; }
    // What "Imprimir" prints: the rows shown, headed by the client, the account and the entity.
    report::ReportDocument printout() const;

private:
    void searchEntity();
    void visualizar();
    void imprimir();
    void showAccountTitle();

    QSqlDatabase m_db;
    shell::Prompter &m_prompter;
    corrections::AccountBalanceCheck m_logic;
    QLineEdit *m_account = nullptr;
    QLabel *m_accountTitle = nullptr;
    QLineEdit *m_entity = nullptr;
    QLabel *m_entityName = nullptr;
    QLineEdit *m_unit = nullptr;
    QCheckBox *m_consolidated = nullptr;
    QStandardItemModel *m_model = nullptr;
};

} // namespace zolt::app
