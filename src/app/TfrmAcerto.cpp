/*
 * Dialog that sets the send reference of one programme, action, budget unit or budget line at a
 * time. Each of the four groups has its own code box, a look-up button, a reference combo and a
 * run button, and passes its Register value to RegisterSendReference::run. The database handle is
 * kept so each look-up can open a search dialog on the matching register.
 */
#include "app/TfrmAcerto.h"

#include "app/DialogButtons.h"

#include "app/ErrorBoundary.h"
#include "app/TfrmCosulta.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zolt::app {

using Register = corrections::RegisterSendReference::Register;

TfrmAcerto::TfrmAcerto(const QSqlDatabase &db, shell::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_db(db), m_logic(db, prompter)
{
    setWindowTitle(QStringLiteral("Acerta Informações Gerais para Importação"));
    // The references are read once and copied into all four combos.
    const QStringList references = m_logic.references();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group(Register::Programa,
                            QStringLiteral(" Acerto de Cadastro de Programas (Orçamento)  - "
                                           "[TABPROGRAMA]"),
                            QStringLiteral("Informe o Programa:"), references));
    layout->addWidget(group(
        Register::Acao, QStringLiteral(" Acerto de Cadastro de Ação (Orçamento) - [TABPROJATIV]"),
        QStringLiteral("Informe a Ação:"), references));
    layout->addWidget(group(Register::Unidade,
                            QStringLiteral(" Acerto de Cadastro de Unidades Orçamentárias "
                                           "(Orçamento) - [TABUNIDADE]"),
                            QStringLiteral("Informe a Unidade:"), references));
    layout->addWidget(group(Register::Ficha, QStringLiteral(" Acerto de Dotação (Orçamento)"),
                            QStringLiteral("Informe a Ficha:"), references));
    auto *footer = new QHBoxLayout;
    footer->addStretch();
    auto *back = new QPushButton(QStringLiteral("&Voltar"));
    footer->addWidget(back);
    layout->addLayout(footer);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    withoutDefaultButton(this);
}

// The widgets go into the box's layout and the lambdas capture their pointers by value, so each
// group's buttons act only on that group's boxes.
QWidget *TfrmAcerto::group(Register which, const QString &title, const QString &label,
                           const QStringList &references)
{
    auto *box = new QGroupBox(title);
    auto *row = new QHBoxLayout(box);
    auto *code = new QLineEdit;
    auto *lookup = new QToolButton;
    lookup->setText(QStringLiteral("..."));
    auto *reference = new QComboBox;
    reference->addItem(QString());
    reference->addItems(references);
    reference->setToolTip(QStringLiteral("Selecione a Referência que Deseja Importar no SAGRES"));
    auto *run = new QPushButton(QStringLiteral("Executar"));
    row->addWidget(new QLabel(label));
    row->addWidget(code);
    row->addWidget(lookup);
    row->addWidget(reference);
    row->addWidget(run);
    // A modal search over the register's look-up; a result of 1 means accepted, and the chosen key
    // replaces the code.
    connect(lookup, &QToolButton::clicked, this, ErrorBoundary::guard([this, which, code] {
                TfrmCosulta search(m_db, corrections::RegisterSendReference::lookup(which), this);
                if (search.exec() == 1) {
                    code->setText(search.chosenKey());
                    code->setFocus();
                }
            }));
    // run is called even when a value is missing, with that value passed as empty, and focus then
    // moves to the missing box. The reference is checked first. A code of only spaces counts as
    // missing, but a full code is passed untrimmed.
    connect(run, &QPushButton::clicked, this, ErrorBoundary::guard([this, which, code, reference] {
                if (reference->currentText().isEmpty()) {
                    m_logic.run(which, QString(), code->text());
                    reference->setFocus();
                    return;
                }
                if (code->text().trimmed().isEmpty()) {
                    m_logic.run(which, reference->currentText(), QString());
                    code->setFocus();
                    return;
                }
                m_logic.run(which, reference->currentText(), code->text());
            }));
    return box;
}

} // namespace zolt::app
