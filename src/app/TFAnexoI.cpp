#include "app/TFAnexoI.h"

#include "annexes/BankAccountSearch.h"
#include "annexes/BankReconciliationAnnex.h"
#include "app/ErrorBoundary.h"
#include "app/TFrmpesqconta.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zolt::app {

QString TFAnexoI::titleText(const QString &CodEmp)
{
    // Only the code "00" gives the consolidated title; for example "03" gives " Conciliação
    // Bancária - (Empresa: 03)".
    return CodEmp == QLatin1String("00")
               ? QStringLiteral(" Conciliação Bancária - (Consolidado)")
               : QStringLiteral(" Conciliação Bancária - (Empresa: ") + CodEmp + QLatin1Char(')');
}

TFAnexoI::TFAnexoI(const AnnexPrintContext &context, const annexes::AnnexSelection &selection,
                   shell::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_context(context), m_selection(selection), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Anexo I"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(titleText(selection.CodEmp), this);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    title->setFont(font);
    layout->addWidget(title);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Conta Bancária:"), this));
    m_account = new QLineEdit(this);
    m_account->setMaxLength(12);
    row->addWidget(m_account);
    auto *find = new QPushButton(QStringLiteral("..."), this);
    // The search button must never become the default, so Enter in the account field does not open
    // the search.
    find->setAutoDefault(false);
    row->addWidget(find);
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("Selecione a Conta Bancário ao Lado\ne Clique no "
                                                "botão \"OK\" para visualizar\no Relatório"),
                                 this));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton *back = buttons->addButton(QStringLiteral("&Voltar"), QDialogButtonBox::RejectRole);
    ok->setAutoDefault(false);
    // Voltar is the default button, so pressing Enter rejects the dialog rather than printing.
    back->setDefault(true);
    layout->addWidget(buttons);
    connect(find, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFAnexoI::search));
    connect(m_account, &QLineEdit::editingFinished, this,
            ErrorBoundary::guard(this, &TFAnexoI::checkAccount));
    connect(ok, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFAnexoI::print));
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

void TFAnexoI::checkAccount()
{
    const QString typed = m_account->text().trimmed();
    // An empty field is left as it is, meaning every account of the filter. Only a typed account
    // that is not found triggers the search.
    if (typed.isEmpty() || annexes::BankAccountSearch::exists(m_context.connection(), typed))
        return;
    m_account->clear();
    search();
}

void TFAnexoI::search()
{
    TFrmpesqconta dialog(m_context.connection, m_selection, m_prompter, this);
    // A result of 1 means accepted. An accepted search with nothing chosen leaves the field as it
    // was, which is empty if checkAccount had just cleared it.
    if (dialog.exec() == 1 && !dialog.chosen().isEmpty())
        m_account->setText(dialog.chosen());
    m_account->setFocus();
}

void TFAnexoI::print()
{
    // print does not close the dialog, so the annex can be printed again for another account.
    m_selection.account = m_account->text().trimmed();
    const annexes::BankReconciliationAnnex annex;
    AnnexPrintCommand::run(m_context, annex, m_selection, m_prompter, this);
}

} // namespace zolt::app
