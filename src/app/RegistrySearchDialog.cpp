/*
 * A modal search dialog over a dataset, with a text box and three radio options, a read-only
 * single-selection grid, a position label, and Ok / Voltar. A search passes the checked option's
 * index and the text to the caller's callback, which refills the dataset. The grid's current row
 * is copied back into the dataset. Ok, a double click or Enter accept only when the dataset has a
 * current row.
 */
#include "app/RegistrySearchDialog.h"

#include "app/DialogButtons.h"
#include "app/ErrorBoundary.h"
#include "app/GridEnterKey.h"
#include "app/StripedRowDelegate.h"
#include "data/DataSetModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

// The constructor ends by running a first search with the default option and an empty text, so the
// grid opens filled with whatever the callback returns for that.
RegistrySearchDialog::RegistrySearchDialog(const QString &title, data::DataSet &rows,
                                           QList<Column> columns, Search search, QWidget *parent)
    : QDialog(parent), m_rows(rows), m_search(std::move(search))
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    // The text exists before the options: checking the default option already clears its mask.
    m_text = new QLineEdit;
    auto *options = new QGroupBox(QStringLiteral(" Opções de Pesquisa: "));
    auto *optionsLayout = new QHBoxLayout(options);
    for (const char *caption : {"&1- Código", "&2- Começa com", "&3- Contém"}) {
        auto *button = new QRadioButton(QString::fromUtf8(caption));
        optionsLayout->addWidget(button);
        m_options << button;
        connect(button, &QRadioButton::toggled, this, ErrorBoundary::guard([this](bool on) {
                    // Only the newly checked button acts; the one being unchecked also emits
                    // toggled, with false.
                    if (!on)
                        return;
                    m_text->setInputMask(QString());
                    m_text->setFocus();
                }));
    }
    // Checking the second option makes it the default and fires the handler above, which clears
    // the mask and focuses the text.
    m_options[1]->setChecked(true);
    layout->addWidget(options);
    auto *searchRow = new QHBoxLayout;
    auto *searchButton = new QPushButton(QStringLiteral("&Pesquisar"));
    searchRow->addWidget(m_text);
    searchRow->addWidget(searchButton);
    layout->addLayout(searchRow);

    m_grid = new QTableView;
    auto *model = new data::DataSetModel(&m_rows, this);
    QList<data::DataSetModel::Column> shown;
    for (const Column &c : columns) {
        data::DataSetModel::Column column;
        column.field = c.field;
        column.caption = c.caption;
        column.editable = false;
        shown << column;
    }
    model->setColumns(shown);
    m_grid->setModel(model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    // The search dialogs' own colours.
    m_grid->setItemDelegate(
        new StripedRowDelegate(QColor(239, 239, 230), QColor(247, 247, 239), m_grid));
    StripedRowDelegate::applySelectionColour(m_grid, QColor(247, 222, 156));
    layout->addWidget(m_grid);

    QPushButton *ok = nullptr;
    QPushButton *back = nullptr;
    QHBoxLayout *buttons = okBackButtons(ok, back);
    m_status = new QLabel;
    // The status label goes before the Ok and Voltar buttons in their row.
    buttons->insertWidget(0, m_status);
    layout->addLayout(buttons);

    connect(searchButton, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &RegistrySearchDialog::runSearch));
    connect(m_text, &QLineEdit::returnPressed, this,
            ErrorBoundary::guard(this, &RegistrySearchDialog::runSearch));
    connect(ok, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                if (m_rows.currentRow() >= 0)
                    accept();
            }));
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableView::doubleClicked, this, ErrorBoundary::guard([this] {
                if (m_rows.currentRow() >= 0)
                    accept();
            }));
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            ErrorBoundary::guard([this](const QModelIndex &current) {
                // An invalid current index leaves the dataset's row as it was, but the label is
                // still refreshed.
                if (current.isValid())
                    m_rows.setCurrentRow(current.row());
                showPosition();
            }));
    GridEnterKey::installChoosing(m_grid, [this] {
        if (m_rows.currentRow() >= 0)
            accept();
    });
    withoutDefaultButton(this);
    resize(640, 420);
    runSearch();
}

void RegistrySearchDialog::runSearch()
{
    // The radio buttons in one group box are exclusive, so the loop finds the one that is checked;
    // e.g. with "&3- Contém" checked the option is 2.
    int option = 1;
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options[i]->isChecked())
            option = i;
    }
    m_search(option, m_text->text());
    // Selecting row 0 also moves the current row, which through currentRowChanged makes it the
    // dataset's current row.
    if (m_rows.rowCount() > 0)
        m_grid->selectRow(0);
    m_grid->setFocus();
    showPosition();
}

void RegistrySearchDialog::showPosition()
{
    // Shows the current row counted from 1 and the row count, e.g. " Registro 3 de 10" for row
    // index 2; a current row of -1 shows as 0.
    m_status->setText(
        QStringLiteral(" Registro %1 de %2").arg(m_rows.currentRow() + 1).arg(m_rows.rowCount()));
}

} // namespace zolt::app
