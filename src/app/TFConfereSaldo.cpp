/*
 * Lists one accounting account's debits, credits and balance month by month, and prints that list.
 * The user types the account (its title is looked up when editing ends) and an entity, or picks
 * the entity through the company search, which also fills the management unit and the consolidated
 * filter. "&Visualizar Resultado" builds a request from the boxes, hands it to the
 * AccountBalanceCheck logic and refills the grid from the rows the logic keeps. Printing works
 * only from those kept rows, so pressing "Imprimir" before any view only warns.
 */
#include "app/TFConfereSaldo.h"

#include "app/DialogButtons.h"
#include "app/GridColumns.h"
#include "app/GridEnterKey.h"

#include "app/CorrectionWidgets.h"
#include "app/ErrorBoundary.h"
#include "app/ReportPreviewDialog.h"
#include "app/StripedRowDelegate.h"
#include "app/TFrmPesquisaEmpresa.h"
#include "corrections/AccountBalanceReport.h"
#include "data/QueryReader.h"
#include "report/ReportClient.h"
#include "sagres/GenerationForm.h"
#include "util/TextRoutines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace zolt::app {

using corrections::AccountBalanceCheck;

TFConfereSaldo::TFConfereSaldo(const QSqlDatabase &db, shell::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_db(db), m_prompter(prompter), m_logic(db, prompter)
{
    setWindowTitle(QStringLiteral("Lista Resumida dos Valores do Diário para a Conta"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(correctionHeading(
        QStringLiteral("  ANÁLISE DA CONTA CONTÁBIL MÊS A MÊS CONFORME DIÁRIO/RAZÃO")));
    auto *form = new QGridLayout;
    m_account = new QLineEdit;
    // The mask puts literal dots between the digits, so the box text is not a bare number;
    // showAccountTitle passes it through util::SO_NUMEROS before querying.
    m_account->setInputMask(QStringLiteral("0.0.0.0.0.00.00;_"));
    m_accountTitle = new QLabel;
    form->addWidget(new QLabel(QStringLiteral("Conta Contábil")), 0, 0);
    form->addWidget(m_account, 0, 1);
    form->addWidget(m_accountTitle, 0, 2, 1, 3);
    m_entity = new QLineEdit;
    m_entityName = new QLabel;
    auto *search = new QToolButton;
    search->setText(QStringLiteral("..."));
    m_unit = new QLineEdit;
    form->addWidget(new QLabel(QStringLiteral(" Entidade Contábil: ")), 1, 0);
    form->addWidget(m_entity, 1, 1);
    form->addWidget(search, 1, 2);
    form->addWidget(m_entityName, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Unidade Gestora: ")), 2, 0);
    form->addWidget(m_unit, 2, 1);
    m_consolidated = new QCheckBox(QStringLiteral("Filtrar Dados Consolidados"));
    // Checked by default; searchEntity overwrites it from the chosen entity's type.
    m_consolidated->setChecked(true);
    form->addWidget(m_consolidated, 2, 3);
    layout->addLayout(form);

    auto *grid = new QTableView;
    GridEnterKey::install(grid);
    m_model = new QStandardItemModel(grid);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Mês"), QStringLiteral("Conta Contábil"),
                                        QStringLiteral("Débito"), QStringLiteral("Crédito"),
                                        QStringLiteral("Saldo")});
    grid->setModel(m_model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setItemDelegate(
        new StripedRowDelegate(QColor(215, 232, 227), QColor(245, 250, 248), grid));
    StripedRowDelegate::applySelectionColour(grid, QColor(146, 201, 201));
    grid->verticalHeader()->hide();
    // Column 1, the account, takes the spare width.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(grid);

    auto *buttons = new QHBoxLayout;
    auto *show = new QPushButton(QStringLiteral("&Visualizar Resultado"));
    auto *print = new QPushButton(QStringLiteral("Imprimir"));
    auto *close = new QPushButton(QStringLiteral("Sair"));
    buttons->addWidget(show);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(search, &QToolButton::clicked, this,
            ErrorBoundary::guard(this, &TFConfereSaldo::searchEntity));
    connect(m_account, &QLineEdit::editingFinished, this,
            ErrorBoundary::guard(this, &TFConfereSaldo::showAccountTitle));
    connect(show, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFConfereSaldo::visualizar));
    connect(print, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFConfereSaldo::imprimir));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    withoutDefaultButton(this);
    resize(760, 520);
}

void TFConfereSaldo::showAccountTitle()
{
    const data::QueryReader::Result title = data::QueryReader::read(
        m_db, QStringLiteral("SELECT TITCO FROM CONPLA_TCE WHERE BALCO = ?"),
        QVariantList{util::SO_NUMEROS(m_account->text())});
    // No matching account clears the label, so a title from an earlier account never stays next to
    // a changed one.
    m_accountTitle->setText(title.rows.isEmpty() ? QString()
                                                 : title.rows.first().value(0).toString());
}

void TFConfereSaldo::searchEntity()
{
    TFrmPesquisaEmpresa search(m_db, this);
    // Cancelling, or accepting without a choice, leaves every box and the checkbox as they were.
    if (search.exec() != 1 || !search.chosen())
        return;
    const sagres::EntityChoice entity = *search.chosen();
    m_entity->setText(QString::number(entity.EMPRESA));
    m_entityName->setText(entity.NOME);
    // An entity without a court code keeps whatever unit was already in the box and only shows the
    // warning.
    if (!entity.courtCode().isEmpty())
        m_unit->setText(entity.courtCode());
    else
        m_prompter.message(sagres::GenerationForm::noUnitWarningText(), QStringLiteral("Atenção"),
                           shell::MessageIcon::Warning);
    // The type is trimmed first, so "1" or "1 " checks the consolidated filter; any other type
    // unchecks it.
    m_consolidated->setChecked(entity.TIPO.trimmed() == QLatin1String("1"));
}

void TFConfereSaldo::visualizar()
{
    AccountBalanceCheck::Request request{m_account->text(), m_entity->text(), m_unit->text(),
                                         m_consolidated->isChecked()};
    // found only steers the focus. The grid is rebuilt from m_logic.rows() whatever view returns.
    const bool found = m_logic.view(request);
    // Clearing first keeps repeated views from piling rows on each other.
    m_model->setRowCount(0);
    for (const AccountBalanceCheck::Row &row : m_logic.rows()) {
        m_model->appendRow(
            {new QStandardItem(row.movimento.toString()), new QStandardItem(row.balco.trimmed()),
             new QStandardItem(AccountBalanceCheck::formatMoney(row.debit)),
             new QStandardItem(AccountBalanceCheck::formatMoney(row.credi)),
             new QStandardItem(AccountBalanceCheck::formatMoney(row.accountBalance))});
    }
    // Refits every QTableView child; this dialog builds just one.
    for (QTableView *grid : findChildren<QTableView *>())
        fitColumns(grid);
    // Nothing found with no entity given sends the focus to the entity box.
    if (!found && m_entity->text().trimmed().isEmpty())
        m_entity->setFocus();
}

void TFConfereSaldo::imprimir()
{
    // The test is on the logic's rows from the last view, not on the grid; the two hold the same
    // rows.
    if (m_logic.rows().isEmpty()) {
        m_prompter.message(QStringLiteral("Nenhuma Informação para ser Impresso!"),
                           QStringLiteral("Atenção"), shell::MessageIcon::Warning);
        return;
    }
    ReportPreviewDialog preview(printout(), m_prompter, this);
    preview.exec();
}

report::ReportDocument TFConfereSaldo::printout() const
{
    corrections::AccountBalanceHeading heading;
    heading.client = report::ReportClient::read(m_db);
    heading.account = m_account->text();
    heading.accountTitle = m_accountTitle->text();
    const QString entity = m_entity->text().trimmed();
    if (!entity.isEmpty()) {
        QString name = m_entityName->text().trimmed();
        if (name.isEmpty()) {
            // Typed rather than searched: the name comes from the register.
            const data::QueryReader::Result found = data::QueryReader::read(
                m_db, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = ?"),
                QVariantList{entity.toInt()});
            // An unknown entity code leaves name empty, so the heading shows only the code.
            if (!found.rows.isEmpty())
                name = found.rows.first().value(0).toString().trimmed();
        }
        // For example entity "12" named "X" gives "12 - X", and without a name just "12". An empty
        // entity box leaves heading.entity untouched.
        heading.entity = name.isEmpty() ? entity : entity + QStringLiteral(" - ") + name;
    }
    heading.unit = m_unit->text();
    heading.consolidated = m_consolidated->isChecked();
    // The rows come from the last view, but the heading is read from the boxes as they are now.
    // Editing the account after viewing therefore prints the new account above the old rows.
    return corrections::accountBalanceReport(m_logic.rows(), heading);
}

} // namespace zolt::app
