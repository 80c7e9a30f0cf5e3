/*
 * Dialog that lists carried-over commitments whose unit differs between the execution and the
 * journal, and journal commitments missing from the execution, in two tabs. The analyse and
 * correct buttons each call CarriedOverUnitCorrection, then showLists rebuilds both tab models
 * from the logic's result. A true result from analyse brings the not-found tab to the front.
 */
#include "app/TfrmAcertaCODLO_RP.h"

#include "app/DialogButtons.h"
#include "app/GridColumns.h"

#include "app/CorrectionWidgets.h"
#include "app/ErrorBoundary.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

TfrmAcertaCODLO_RP::TfrmAcertaCODLO_RP(const QSqlDatabase &db, shell::Prompter &prompter,
                                       QWidget *parent)
    : QDialog(parent), m_logic(db, prompter)
{
    setWindowTitle(QStringLiteral("Acertar Unidades Orçamentárias dos Restos para o  SAGRES"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(correctionHeading(
        QStringLiteral("Relação de Restos com Diferênça de Unidade Orçamentária no Diário")));
    m_tabs = new QTabWidget;
    // The headings match the field order that showLists appends: commitment, year, execution unit,
    // journal unit.
    m_tabs->addTab(analysisList(m_differences, {QStringLiteral("EMPENHO"), QStringLiteral("ANO"),
                                                QStringLiteral("UNIDADE CONTAS"),
                                                QStringLiteral("UNIDADE DIARIO")}),
                   QStringLiteral("Diferença (Execução x Diário)"));
    m_tabs->addTab(analysisList(m_notFound, {QStringLiteral("EMPRESA"), QStringLiteral("CODLO"),
                                             QStringLiteral("EMPENHO"), QStringLiteral("ANO"),
                                             QStringLiteral("PODE EXCLUIR ?")}),
                   QStringLiteral("Empenhos não Encontrados na Execução!"));
    layout->addWidget(m_tabs);
    QPushButton *analyse = nullptr;
    QPushButton *correct = nullptr;
    QPushButton *back = nullptr;
    layout->addLayout(analysisButtons(QStringLiteral("Analisar Restos *"), analyse, correct, back));
    // When analyse returns true the second tab (index 1, not found) is shown; the lists are
    // rebuilt either way.
    connect(analyse, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                if (m_logic.analyse())
                    m_tabs->setCurrentIndex(1);
                showLists();
            }));
    connect(correct, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_logic.correct();
                showLists();
            }));
    // Back closes the dialog without calling the logic.
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    withoutDefaultButton(this);
    resize(820, 480);
}

// Each model is emptied before it is refilled, so repeated analyses never pile up rows.
void TfrmAcertaCODLO_RP::showLists()
{
    m_differences->setRowCount(0);
    for (const auto &d : m_logic.result().differences)
        m_differences->appendRow({new QStandardItem(d.empenho),
                                  new QStandardItem(QString::number(d.ano)),
                                  new QStandardItem(d.codlo), new QStandardItem(d.journalCodlo)});
    m_notFound->setRowCount(0);
    // empresa and ano are converted with toString, so a null value shows as an empty cell. PODE
    // EXCLUIR shows SIM only for deletable rows and is blank otherwise.
    for (const auto &nf : m_logic.result().notFound)
        m_notFound->appendRow(
            {new QStandardItem(nf.empresa.toString()), new QStandardItem(nf.codlo),
             new QStandardItem(nf.empenho), new QStandardItem(nf.ano.toString()),
             new QStandardItem(nf.deletable ? QStringLiteral("SIM") : QString())});
    // The columns of every table view under the dialog are refitted, so both tabs are covered.
    for (QTableView *grid : findChildren<QTableView *>())
        fitColumns(grid);
}

} // namespace zolt::app
