/*
 * Builds the table relationship window over a RevenueRelationship, which holds the rows, the court
 * list, the marking and the saving. The window only lays out widgets and routes actions to it. The
 * constructor opens the logic before building anything, because the heading, entity items, columns
 * and tab caption are all read from it. Filtering, automatic classification, saving, an F2 pick
 * and marking from the context menu are each followed by refresh, which brings the proposal label,
 * grid cursor and title panel in line with the data set's current row. F2 goes through a
 * replaceable picker that defaults to TFLista.
 */
#include "app/TFM9.h"

#include "app/DialogButtons.h"
#include "app/GridColumns.h"
#include "app/GridEnterKey.h"

#include "app/CourtCodeDelegate.h"
#include "app/ErrorBoundary.h"
#include "app/TFLista.h"
#include "data/DataSetModel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

namespace {

using Mode = relationships::RevenueRelationship::Mode;

QLabel *boldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TFM9::TFM9(const QSqlDatabase &db, shell::Prompter &prompter, const QString &courtTablesFolder,
           Mode mode, Picker picker, QWidget *parent)
    : QDialog(parent), m_logic(db, prompter, courtTablesFolder, mode), m_prompter(prompter),
      m_picker(std::move(picker))
{
    // A caller may pass its own picker. Without one, the default shows TFLista modally; it
    // captures prompter by reference, so that Prompter must outlive the dialog.
    if (!m_picker) {
        m_picker = [&prompter](QWidget *owner, const relationships::CourtCodeList &list,
                               const relationships::CourtListPicker::Request &request) {
            return TFLista::pick(owner, prompter, list, request);
        };
    }
    setWindowTitle(QStringLiteral("Relacionamento das Tabelas"));
    // Rows are read here, before the lines below ask the logic for heading, entity items and
    // columns.
    m_logic.open();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(boldLabel(m_logic.heading()));
    auto *filter = new QGroupBox(QStringLiteral(" Selecione a Entidade "));
    auto *filterRow = new QHBoxLayout(filter);
    m_entities = new QComboBox;
    m_entities->addItems(m_logic.entityItems());
    m_entities->setMaxVisibleItems(12);
    // Starts on the first entity; nothing is filtered until "Filtrar" is pressed.
    m_entities->setCurrentIndex(0);
    auto *filtrarButton = new QPushButton(QStringLiteral("Filtrar"));
    filterRow->addWidget(m_entities, 1);
    filterRow->addWidget(filtrarButton);
    layout->addWidget(filter);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(boldLabel(QStringLiteral("TCE-PI: ")));
    m_title = new QLabel;
    titleRow->addWidget(m_title, 1);
    layout->addLayout(titleRow);

    buildGrid();
    auto *tabs = new QTabWidget;
    tabs->addTab(m_grid, m_logic.tabCaption());
    layout->addWidget(tabs, 1);
    m_proposals = new QLabel(relationships::RevenueRelationship::proposalsText());
    m_proposals->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(m_proposals);
    auto *footer = new QHBoxLayout;
    footer->addWidget(new QLabel(QStringLiteral("Setas de Direção = Navegação")));
    footer->addStretch();
    footer->addWidget(new QLabel(QStringLiteral("F2 - para Relacionar com o TCE ")));
    layout->addLayout(footer);
    layout->addWidget(buildButtons());

    connect(filtrarButton, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFM9::filtrar));
    // The first refresh places the cursor on the logic's current row and fills the title panel.
    refresh();
    withoutDefaultButton(this);
    resize(980, 600);
}

QWidget *TFM9::buildButtons()
{
    auto *panel = new QWidget;
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    // Classification and marking buttons exist only in Revenues mode; the other mode gets just
    // "&Salvar" and "&Voltar".
    if (m_logic.mode() == Mode::Revenues) {
        auto *classify = new QPushButton(QStringLiteral("Classificação Automática"));
        auto *mark = new QPushButton(QStringLiteral("Marcar Todos"));
        auto *unmark = new QPushButton(QStringLiteral("Desmarcar Todos"));
        row->addWidget(classify);
        row->addWidget(mark);
        row->addWidget(unmark);
        // Without the court's list there is nothing to classify from.
        classify->setEnabled(m_logic.courtList().available());
        connect(classify, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                    m_logic.classifyAutomatically();
                    refresh();
                }));
        connect(mark, &QPushButton::clicked, this,
                ErrorBoundary::guard([this] { m_logic.markAll(true); }));
        connect(unmark, &QPushButton::clicked, this,
                ErrorBoundary::guard([this] { m_logic.markAll(false); }));
    }
    row->addStretch();
    auto *save = new QPushButton(QStringLiteral("&Salvar"));
    auto *back = new QPushButton(QStringLiteral("&Voltar"));
    row->addWidget(save);
    row->addWidget(back);
    connect(save, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_logic.save();
                refresh();
            }));
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    return panel;
}

void TFM9::buildGrid()
{
    m_grid = new QTableView;
    GridEnterKey::install(m_grid);
    m_model = new data::DataSetModel(&m_logic.dataSet(), this);
    m_model->setColumns(m_logic.columns());
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Column widths in characters, as the grids have always had them.
    const QList<int> widths = m_logic.mode() == Mode::Revenues ? QList<int>{4, 18, 18, 8, 77}
                                                               : QList<int>{18, 18, 10, 80};
    const int character = m_grid->fontMetrics().averageCharWidth();
    for (int column = 0; column < widths.size(); ++column)
        m_grid->setColumnWidth(column, widths[column] * character + 8);
    keepColumnsFitted(m_grid);
    connect(m_model, &data::DataSetModel::validationFailed, this,
            ErrorBoundary::guard([this](const QString &message) {
                m_prompter.message(message, QStringLiteral("Atenção"), shell::MessageIcon::Warning);
            }));
    // F2 opens the picker here, so it is not the grid's edit key.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    // The delegate is told which column holds the code and asks the logic for each row's code
    // state.
    m_delegate = CourtCodeDelegate::install(m_grid, m_logic.codeColumn(),
                                            [this](int row) { return m_logic.codeState(row); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            ErrorBoundary::guard([this](const QModelIndex &current) {
                if (!current.isValid())
                    return;
                // Moving the cursor makes that row current in the data set and shows its court
                // title.
                m_logic.dataSet().setCurrentRow(current.row());
                showTitle(current.row());
            }));
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            ErrorBoundary::guard([this](const QModelIndex &topLeft) { showTitle(topLeft.row()); }));
    if (m_logic.mode() == Mode::Revenues) {
        m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_grid, &QWidget::customContextMenuRequested, this,
                ErrorBoundary::guard([this](const QPoint &at) {
                    QMenu menu(this);
                    QAction *mark = menu.addAction(QStringLiteral("Marcar Todos os Itens"));
                    menu.addSeparator();
                    QAction *unmark = menu.addAction(QStringLiteral("Desmarcar Todos os Itens"));
                    QAction *chosen = menu.exec(m_grid->viewport()->mapToGlobal(at));
                    // Dismissing the menu gives a null action and changes nothing.
                    if (chosen == mark || chosen == unmark) {
                        m_logic.markAllAndSave(chosen == mark);
                        refresh();
                    }
                }));
    }
}

void TFM9::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Replaces the constructor's title each time the dialog is shown; filtrar can change it
    // afterwards.
    setWindowTitle(m_logic.caption());
}

void TFM9::refresh()
{
    m_proposals->setVisible(m_logic.hasProposals());
    m_grid->viewport()->update();
    const int row = m_logic.dataSet().currentRow();
    // The cursor moves, to the code column, only when it is on another row. A cursor already on
    // the row stays in its column, and currentChanged isn't fired needlessly.
    if (row >= 0 && m_grid->currentIndex().row() != row)
        m_grid->setCurrentIndex(m_model->index(row, m_logic.codeColumn()));
    // Runs even for row -1; whether anything shows is up to titleText.
    showTitle(row);
}

void TFM9::showTitle(int row)
{
    // Without the court's list the panel keeps what it shows.
    if (const auto text = m_logic.titleText(row))
        m_title->setText(*text);
}

void TFM9::filtrar()
{
    if (!m_logic.filter(m_entities->currentText()))
        return;
    setWindowTitle(m_logic.filteredCaption());
    refresh();
}

void TFM9::pickCode()
{
    // Falls back to the data set's current row when the grid has no current index; with no row at
    // all F2 does nothing.
    const int row = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row()
                                                     : m_logic.dataSet().currentRow();
    if (row < 0)
        return;
    const auto entry = m_picker(this, m_logic.courtList(), m_logic.pickerRequest(row));
    // A cancelled picker leaves the row and the grid untouched.
    if (!entry)
        return;
    m_logic.applyPick(row, *entry);
    refresh();
}

void TFM9::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2) {
        // F2 runs the pick through ErrorBoundary::run, since it is called here directly rather
        // than from a guarded connection. Every other key gets the dialog's default handling.
        ErrorBoundary::run([this] { pickCode(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zolt::app
