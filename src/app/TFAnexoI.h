#pragma once

#include "annexes/AnnexSelection.h"
#include "app/AnnexPrintCommand.h"

#include <QDialog>

class QLineEdit;

namespace zolt::app {

// "Anexo I": the bank account to reconcile (empty for every account of the filter), with the
// account search behind the button; "&OK" prints.
class TFAnexoI : public QDialog
{
    Q_OBJECT
public:
    TFAnexoI(const AnnexPrintContext &context, const annexes::AnnexSelection &selection,
             shell::Prompter &prompter, QWidget *parent = nullptr);

    QLineEdit *account() const { return m_account; }
    static QString titleText(const QString &CodEmp);

private:
    void checkAccount();
    void search();
    void print();

    AnnexPrintContext m_context; // a copy: the caller's may be a temporary
    annexes::AnnexSelection m_selection;
    shell::Prompter &m_prompter;
    QLineEdit *m_account = nullptr;
};

} // namespace zolt::app
