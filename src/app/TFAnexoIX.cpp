/*
 * Asks which payments annex IX lists, budgetary, extra-budgetary or both, and prints them with
 * PaymentsAnnex. chosen copies the stored selection and sets the two check boxes' states on it.
 * print first shows the annex's notice when it has one, then runs AnnexPrintCommand and closes the
 * dialog as accepted only when that run returns true.
 */
#include "app/TFAnexoIX.h"

#include "annexes/PaymentsAnnex.h"
#include "app/DialogButtons.h"
#include "app/ErrorBoundary.h"
#include "shell/Prompter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zolt::app {

QString TFAnexoIX::captionText(const QString &CodEmp)
{
    // The window's caption as the suite has always spelt it.
    return CodEmp == QLatin1String("00")
               ? QStringLiteral("Pagementos Realizados - (Consolidado)")
               : QStringLiteral("Pagementos Realizados - (Empresa: ") + CodEmp + QLatin1Char(')');
}

TFAnexoIX::TFAnexoIX(const AnnexPrintContext &context, const annexes::AnnexSelection &selection,
                     shell::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_context(context), m_selection(selection), m_prompter(prompter)
{
    setWindowTitle(captionText(selection.CodEmp));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("  Pagamentos Realizados"), this);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    heading->setFont(font);
    layout->addWidget(heading);
    m_budget = new QCheckBox(QStringLiteral("ORÇAMENTÁRIA"), this);
    // Budgetary starts checked and extra-budgetary unchecked.
    m_budget->setChecked(true);
    m_extra = new QCheckBox(QStringLiteral("EXTRA-ORÇAMENTÁRIA"), this);
    layout->addWidget(m_budget);
    layout->addWidget(m_extra);
    QPushButton *ok = nullptr;
    QPushButton *back = nullptr;
    // okBackButtons sets ok and back, which stay null until this call, so they are used only after
    // it.
    layout->addLayout(okBackButtons(ok, back));
    ok->setAutoDefault(false);
    back->setDefault(true);
    connect(ok, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFAnexoIX::print));
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

annexes::AnnexSelection TFAnexoIX::chosen() const
{
    // The check boxes are applied to a copy, so m_selection stays as the caller gave it and every
    // print starts from it.
    annexes::AnnexSelection selection = m_selection;
    selection.budget = m_budget->isChecked();
    selection.extraBudget = m_extra->isChecked();
    return selection;
}

void TFAnexoIX::print()
{
    const annexes::AnnexSelection selection = chosen();
    // Only a notice: the payments not split are left out of the listing, which prints anyway.
    const annexes::PaymentsAnnex annex;
    const QString warning = annex.notice(m_context.connection(), selection);
    if (!warning.isEmpty())
        m_prompter.message(warning, QStringLiteral("Atenção"), shell::MessageIcon::Information);
    // When the run returns false the dialog stays open, so the user can change the options and try
    // again.
    if (AnnexPrintCommand::run(m_context, annex, selection, m_prompter, this))
        accept();
}

} // namespace zolt::app
