/*
 * Dialog listing bank accounts whose type in the journal's opening entries differs from the bank
 * account register, next to a note on what the correction does. The analyse and correct buttons
 * call BankAccountTypeCorrection, then showList rebuilds the grid from differences().
 */
#include "app/TfrmAcertaContaBancariaTipo.h"

#include "app/DialogButtons.h"
#include "app/GridColumns.h"

#include "app/CorrectionWidgets.h"
#include "app/ErrorBoundary.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

TfrmAcertaContaBancariaTipo::TfrmAcertaContaBancariaTipo(const QSqlDatabase &db,
                                                         shell::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_logic(db, prompter)
{
    setWindowTitle(QStringLiteral("Acerta Tipo Conta Bancária para o  SAGRES"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        correctionHeading(QStringLiteral("Relação de Contas Bancárias com Diferênça no Diário")));
    auto *body = new QHBoxLayout;
    QTableView *grid =
        analysisList(m_model, {QStringLiteral("UG"), QStringLiteral("BANCO"),
                               QStringLiteral("AGENCIA"), QStringLiteral("CONTA"),
                               QStringLiteral("TIPO CONTAS"), QStringLiteral("TIPO DIARIO")});
    // The grid takes three parts of the width and the note one.
    body->addWidget(grid, 3);
    auto *note = new QLabel(QStringLiteral(
        "As contas listadas têm, nos lançamentos de abertura do diário, um tipo diferente do "
        "cadastro de contas bancárias. A correção grava nos lançamentos de abertura o tipo do "
        "cadastro, inclusive nos lançamentos sem tipo, em uma única operação: se algum "
        "lançamento for recusado, nada é alterado."));
    note->setWordWrap(true);
    body->addWidget(note, 1);
    layout->addLayout(body);
    QPushButton *analyse = nullptr;
    QPushButton *correct = nullptr;
    QPushButton *back = nullptr;
    layout->addLayout(analysisButtons(QStringLiteral("Analisar Contas *"), analyse, correct, back));
    connect(analyse, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_logic.analyse();
                showList();
            }));
    connect(correct, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_logic.correct();
                showList();
            }));
    // Back closes the dialog without calling the logic.
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    withoutDefaultButton(this);
    resize(900, 480);
}

// The model is cleared before refilling, so each analyse or correct shows only the current
// differences.
void TfrmAcertaContaBancariaTipo::showList()
{
    m_model->setRowCount(0);
    // The cells follow the heading order: UG as a number, bank, agency, account, register type,
    // journal type.
    for (const auto &d : m_logic.differences()) {
        m_model->appendRow({new QStandardItem(QString::number(d.ug)), new QStandardItem(d.banco),
                            new QStandardItem(d.agencia), new QStandardItem(d.conta),
                            new QStandardItem(d.tipo), new QStandardItem(d.journalType)});
    }
    for (QTableView *grid : findChildren<QTableView *>())
        fitColumns(grid);
}

} // namespace zolt::app
