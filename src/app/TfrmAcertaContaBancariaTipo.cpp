#include "app/TfrmAcertaContaBancariaTipo.h"

#include "app/CorrectionWidgets.h"
#include "app/StripedRowDelegate.h"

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
    auto *grid = new QTableView;
    m_model = new QStandardItemModel(grid);
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("UG"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
         QStringLiteral("CONTA"), QStringLiteral("TIPO CONTAS"), QStringLiteral("TIPO DIARIO")});
    grid->setModel(m_model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setItemDelegate(
        new StripedRowDelegate(QColor(239, 239, 230), QColor(247, 247, 239), grid));
    StripedRowDelegate::applySelectionColour(grid, QColor(247, 222, 156));
    grid->verticalHeader()->hide();
    body->addWidget(grid, 3);
    auto *note = new QLabel(QStringLiteral(
        "As contas listadas têm, nos lançamentos de abertura do diário, um tipo diferente do "
        "cadastro de contas bancárias. A correção grava nos lançamentos de abertura o tipo do "
        "cadastro, inclusive nos lançamentos sem tipo, em uma única operação: se algum "
        "lançamento for recusado, nada é alterado."));
    note->setWordWrap(true);
    body->addWidget(note, 1);
    layout->addLayout(body);
    auto *buttons = new QHBoxLayout;
    auto *analyse = new QPushButton(QStringLiteral("Analisar Contas *"));
    auto *correct = new QPushButton(QStringLiteral("&Executar Correção"));
    auto *back = new QPushButton(QStringLiteral("&Voltar"));
    buttons->addWidget(analyse);
    buttons->addStretch();
    buttons->addWidget(correct);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(analyse, &QPushButton::clicked, this, [this] {
        m_logic.analisar();
        showList();
    });
    connect(correct, &QPushButton::clicked, this, [this] {
        m_logic.corrigir();
        showList();
    });
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 480);
}

void TfrmAcertaContaBancariaTipo::showList()
{
    m_model->setRowCount(0);
    for (const auto &d : m_logic.differences()) {
        m_model->appendRow({new QStandardItem(QString::number(d.ug)), new QStandardItem(d.banco),
                            new QStandardItem(d.agencia), new QStandardItem(d.conta),
                            new QStandardItem(d.tipo), new QStandardItem(d.tipoDiario)});
    }
}

} // namespace zolt::app
