#pragma once

#include "corrections/SupplierSendReference.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableView;

namespace zolt::app {

// "Acerta de Forncedores para o  SAGRES": the reference month each supplier is sent under.
class TfrmAcertaFornecedorPI : public QDialog
{
    Q_OBJECT
public:
    // Throws data::DatabaseError when the suppliers cannot be read.
    TfrmAcertaFornecedorPI(const QSqlDatabase &db, shell::Prompter &prompter,
                           QWidget *parent = nullptr);

    corrections::SupplierSendReference &logic() { return m_logic; }

private:
    void filtrar();
    void reject() override;

    corrections::SupplierSendReference m_logic;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_cpfCnpj = nullptr;
    QComboBox *m_reference = nullptr;
    QTableView *m_grid = nullptr;
};

} // namespace zolt::app
