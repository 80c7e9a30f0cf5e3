/*
 * Lists entities from sagres::EntitySearch in a read-only three-column grid and closes with 1 to
 * choose or 2 to go back. The grid's current row is copied into the search's data set, and
 * chosen() reads it back through current(). The check box reads the entities again, with or
 * without all of them, and selects the first row again.
 */
#include "app/TFrmPesquisaEmpresa.h"

#include "app/DialogButtons.h"
#include "app/GridEnterKey.h"

#include "app/ErrorBoundary.h"
#include "app/StripedRowDelegate.h"
#include "data/DataSetModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

namespace {
// Every grid column is made with editable false, in addition to the view's NoEditTriggers.
data::DataSetModel::Column readOnlyColumn(const QString &field, const QString &caption)
{
    data::DataSetModel::Column column;
    column.field = field;
    column.caption = caption;
    column.editable = false;
    return column;
}
} // namespace

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), m_search(db)
{
    setWindowTitle(QStringLiteral("Pesquisa de Empresas"));
    // The first read passes false, matching the check box, which starts unchecked. reopen passes
    // its state later.
    m_search.open(false);
    auto *layout = new QVBoxLayout(this);
    m_showAll = new QCheckBox(QStringLiteral("Mostrar Todas Entidades"));
    layout->addWidget(m_showAll);
    m_grid = new QTableView;
    auto *model = new data::DataSetModel(&m_search.dataSet(), this);
    model->setColumns({readOnlyColumn(QStringLiteral("EMPRESA"), QString()),
                       readOnlyColumn(QStringLiteral("NOME"), QString()),
                       readOnlyColumn(QStringLiteral("CODAUDESP"), QStringLiteral("SAGRES"))});
    m_grid->setModel(model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->verticalHeader()->hide();
    StripedRowDelegate::install(m_grid);
    layout->addWidget(m_grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(QStringLiteral("&Ok"));
    auto *back = new QPushButton(QStringLiteral("&Voltar"));
    buttons->addWidget(ok);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    connect(m_showAll, &QCheckBox::toggled, this,
            ErrorBoundary::guard(this, &TFrmPesquisaEmpresa::reopen));
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            ErrorBoundary::guard([this](const QModelIndex &current) {
                if (current.isValid())
                    m_search.dataSet().setCurrentRow(current.row());
            }));
    // Double click, Ok and Enter in the grid all close with 1. chosen() then reads the data set's
    // current row.
    connect(m_grid, &QTableView::doubleClicked, this, ErrorBoundary::guard([this] { done(1); }));
    connect(ok, &QPushButton::clicked, this, ErrorBoundary::guard([this] { done(1); }));
    connect(back, &QPushButton::clicked, this, ErrorBoundary::guard([this] { done(2); }));
    // selectRow also makes row 0 current. The currentRowChanged connection above must therefore
    // already exist, so that this row reaches the data set.
    m_grid->selectRow(0);
    GridEnterKey::installChoosing(m_grid, [this] { done(1); });
    withoutDefaultButton(this);
    resize(560, 420);
}

void TFrmPesquisaEmpresa::reopen()
{
    // Reads again with the check box's state, then selects the first row of the new contents.
    m_search.open(m_showAll->isChecked());
    m_grid->selectRow(0);
}

} // namespace zolt::app
