#pragma once

#include "annexes/AnnexSelection.h"
#include "annexes/BankAccountSearch.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QListWidget;
class QTableWidget;

namespace zolt::app {

// "Pesquisa de contas": the bank account search of annex I. Result 1 ("&Ok", a double click)
// or 2 ("&Voltar"); after 1 the caller reads chosen(). The account chosen is offered again the
// next time.
class TFrmpesqconta : public QDialog
{
    Q_OBJECT
public:
    TFrmpesqconta(std::function<QSqlDatabase()> connection,
                  const annexes::AnnexSelection &selection, QWidget *parent = nullptr);

    QString chosen() const { return m_chosen; }
    QTableWidget *grid() const { return m_grid; }
    static QString hintText()
    {
        return QStringLiteral("PREENCHA O CAMPO DESEJADO E PRESSIONE <ENTER> PARA LOCALIZAR OU "
                              "CLIQUE NO BOTÃO <PROCURAR>");
    }

private:
    void procurar();
    void choose();
    QWidget *buildFilters();

    std::function<QSqlDatabase()> m_connection;
    QString m_CodEmp;
    QString m_chosen;
    QLineEdit *m_account = nullptr;
    QLineEdit *m_resource = nullptr;
    QLineEdit *m_bank = nullptr;
    QLineEdit *m_plan = nullptr;
    QLineEdit *m_group = nullptr;
    QLineEdit *m_code = nullptr;
    QListWidget *m_types = nullptr;
    QTableWidget *m_grid = nullptr;
    static inline QString s_last; // the account chosen the time before
};

} // namespace zolt::app
