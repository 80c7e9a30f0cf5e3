/*
 * Builds the annex VII print dialog. Its caption names either the company or the consolidated
 * book. It offers a choice between cash and banks or cash only, and a checkbox to leave out
 * discount movements. Each press of "&Imprimir" copies the selection given at construction and
 * overlays the two options on it. Because of that the dialog can print again and again with
 * different options; only "Sair" closes it.
 */
#include "app/TFAnexoVII.h"

#include "annexes/CashBookAnnex.h"
#include "app/ErrorBoundary.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zolt::app {

QString TFAnexoVII::captionText(const QString &CodEmp)
{
    // "00" gives the consolidated caption. Any other code gives the company form; for example "03"
    // gives " Impressão de Livro Caixa - (Empresa: 03)".
    return CodEmp == QLatin1String("00")
               ? QStringLiteral(" Impressão de Livro Caixa - (Consolidado)")
               : QStringLiteral(" Impressão de Livro Caixa - (Empresa: ") + CodEmp +
                     QLatin1Char(')');
}

TFAnexoVII::TFAnexoVII(const AnnexPrintContext &context, const annexes::AnnexSelection &selection,
                       shell::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_context(context), m_selection(selection), m_prompter(prompter)
{
    setWindowTitle(captionText(selection.CodEmp));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("  ANEXO VII - Demonstrativo da Conta Caixa"), this);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    heading->setFont(font);
    layout->addWidget(heading);
    auto *options = new QGroupBox(QStringLiteral(" Opção de Impressão: "), this);
    auto *optionLayout = new QVBoxLayout(options);
    auto *all = new QRadioButton(QStringLiteral("Caixa e Bancos"), options);
    m_cashOnly = new QRadioButton(QStringLiteral("Só caixas"), options);
    // One radio is checked from the start, so chosen() reports cashOnly false until the user picks
    // "Só caixas".
    all->setChecked(true);
    optionLayout->addWidget(all);
    optionLayout->addWidget(m_cashOnly);
    layout->addWidget(options);
    m_hideDiscounts = new QCheckBox(QStringLiteral("Não Mostrar Lançamentos de Descontos"), this);
    layout->addWidget(m_hideDiscounts);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *print =
        buttons->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::AcceptRole);
    QPushButton *leave = buttons->addButton(QStringLiteral("Sair"), QDialogButtonBox::RejectRole);
    // Enter leaves: printing the whole book is the long action.
    print->setAutoDefault(false);
    leave->setDefault(true);
    layout->addWidget(buttons);
    connect(print, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFAnexoVII::print));
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
}

annexes::AnnexSelection TFAnexoVII::chosen() const
{
    // Works on a copy, so the fields the options don't touch pass through as given and m_selection
    // itself never changes between prints.
    annexes::AnnexSelection selection = m_selection;
    selection.cashOnly = m_cashOnly->isChecked();
    selection.hideDiscounts = m_hideDiscounts->isChecked();
    return selection;
}

void TFAnexoVII::print()
{
    // A fresh annex is built for each press. print calls neither accept nor reject, so the dialog
    // stays where it was.
    const annexes::CashBookAnnex annex;
    AnnexPrintCommand::run(m_context, annex, chosen(), m_prompter, this);
}

} // namespace zolt::app
