#pragma once

#include "annexes/AnnexSelection.h"
#include "annexes/BankAccountSearch.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace zolt::shell {
class Prompter;
}

namespace zolt::app {

// "Pesquisa de contas": the bank account search of annex I. Result 1 ("&Ok", a double click)
// or 2 ("&Voltar"); after 1 the caller reads chosen(). The account chosen is offered again the
// next time.
class TFrmpesqconta : public QDialog
{
    Q_OBJECT
public:
    TFrmpesqconta(std::function<QSqlDatabase()> connection,
                  const annexes::AnnexSelection &selection, shell::Prompter &prompter,
                  QWidget *parent = nullptr);

    QString chosen() const { return m_chosen; }
    QTableWidget *grid() const { return m_grid; }
    QLineEdit *linkGroup() const { return m_group; }
    QLineEdit *linkCode() const { return m_code; }
    QLabel *linkNames() const { return m_linkNames; }
    static QString hintText()
    {
        return QStringLiteral("PREENCHA O CAMPO DESEJADO E PRESSIONE <ENTER> PARA LOCALIZAR OU "
                              "CLIQUE NO BOTÃO <PROCURAR>");
    }

private:
    void procurar();
    void choose();
    // Leaving a link box: a group (or group and code) no link begins with is said, and the
    // link search opens.
    void checkLink(bool withCode);
    void pickLink();
    void showLinkNames(const QSqlDatabase &db);
    QWidget *buildFilters();

    std::function<QSqlDatabase()> m_connection;
    shell::Prompter &m_prompter;
    QString m_CodEmp;
    QString m_chosen;
    QLineEdit *m_account = nullptr;
    QLineEdit *m_resource = nullptr;
    QLineEdit *m_bank = nullptr;
    QLineEdit *m_plan = nullptr;
    QLineEdit *m_group = nullptr;
    QLineEdit *m_code = nullptr;
    QLabel *m_linkNames = nullptr;
    bool m_checkingLink = false;
    QListWidget *m_types = nullptr;
    QTableWidget *m_grid = nullptr;
    static inline QString s_last; // the account chosen the time before
};

} // namespace zolt::app
