#pragma once

#include "corrections/BankAccountTypeCorrection.h"

#include <QDialog>

class QStandardItemModel;
class QTableView;

namespace zolt::app {

// "Acerta Tipo Conta Bancária para o  SAGRES": opening bank entries whose type differs from
// the register, and their correction.
class TfrmAcertaContaBancariaTipo : public QDialog
{
    Q_OBJECT
public:
    TfrmAcertaContaBancariaTipo(const QSqlDatabase &db, shell::Prompter &prompter,
                                QWidget *parent = nullptr);

    corrections::BankAccountTypeCorrection &logic() { return m_logic; }

private:
    void showList();

    corrections::BankAccountTypeCorrection m_logic;
    QStandardItemModel *m_model = nullptr;
};

} // namespace zolt::app
