/*
 * Builds the court-code picker around a CourtListPicker, which owns the data set that the grid
 * shows through a DataSetModel. Typing in the code box passes the code to the logic at once. The
 * description reaches the logic only when a search runs, through Enter in either box or the
 * "Pesquisa" button. The grid cursor and the data set's current row follow each other in both
 * directions. Choosing closes with result 1 only when the logic has a current entry, and pick then
 * returns that entry.
 */
#include "app/TFLista.h"

#include "app/DialogButtons.h"
#include "app/ErrorBoundary.h"
#include "app/GridSort.h"
#include "app/StripedRowDelegate.h"
#include "data/DataSetModel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

TFLista::TFLista(shell::Prompter &prompter, const relationships::CourtCodeList &list,
                 const relationships::CourtListPicker::Request &request, QWidget *parent)
    : QDialog(parent), m_logic(prompter)
{
    setWindowTitle(relationships::CourtListPicker::caption());
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(request.heading);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto *boxes = new QFormLayout;
    m_code = new QLineEdit(request.code);
    // The request decides whether the code can be edited here.
    m_code->setEnabled(request.codeEnabled);
    m_description = new QLineEdit;
    boxes->addRow(QStringLiteral("Código:"), m_code);
    auto *descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(m_description);
    auto *searchButton = new QPushButton(QStringLiteral("Pesquisa"));
    descriptionRow->addWidget(searchButton);
    boxes->addRow(QStringLiteral("Descrição:"), descriptionRow);
    layout->addLayout(boxes);

    // The list is opened before the model is created, so the grid starts with the rows and the
    // current row that open leaves.
    m_logic.open(list, request);
    m_grid = new QTableView(this);
    m_model = new data::DataSetModel(&m_logic.dataSet(), this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    StripedRowDelegate::install(m_grid);
    // Only the sub-element list sorts on a header click; other kinds keep the logic's order.
    if (list.kind() == relationships::CourtCodeList::Kind::SubElements)
        sortOnHeaderClick(m_grid);
    layout->addWidget(m_grid, 1);
    layout->addWidget(new QLabel(request.status));

    QPushButton *ok = nullptr;
    QPushButton *back = nullptr;
    layout->addLayout(okBackButtons(ok, back));

    connect(m_code, &QLineEdit::textChanged, this,
            ErrorBoundary::guard([this](const QString &text) { m_logic.setCode(text); }));
    connect(m_code, &QLineEdit::returnPressed, this, ErrorBoundary::guard(this, &TFLista::search));
    connect(m_description, &QLineEdit::returnPressed, this,
            ErrorBoundary::guard(this, &TFLista::search));
    connect(searchButton, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFLista::search));
    connect(ok, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFLista::choose));
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableView::doubleClicked, this, ErrorBoundary::guard(this, &TFLista::choose));
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            ErrorBoundary::guard([this](const QModelIndex &current) {
                // An invalid index is ignored, so the data set keeps its row instead of losing it.
                if (current.isValid())
                    m_logic.dataSet().setCurrentRow(current.row());
            }));
    connect(&m_logic.dataSet(), &data::DataSet::currentRowChanged, this,
            ErrorBoundary::guard([this](int row) {
                // The row comparison ends the echo: setCurrentIndex fires currentRowChanged again,
                // and the lambda above would feed the same row straight back.
                if (row >= 0 && m_grid->currentIndex().row() != row)
                    m_grid->setCurrentIndex(m_model->index(row, 0));
            }));
    // Puts the grid cursor on the row open left current; a negative row leaves the grid without a
    // current index.
    if (m_logic.dataSet().currentRow() >= 0)
        m_grid->setCurrentIndex(m_model->index(m_logic.dataSet().currentRow(), 0));
    for (QLineEdit *box : {m_code, m_description})
        box->installEventFilter(this);
    m_grid->installEventFilter(this);
    withoutDefaultButton(this);
    resize(640, 460);
}

void TFLista::search()
{
    m_logic.setDescription(m_description->text());
    m_logic.search();
}

void TFLista::choose()
{
    // With nothing current, as on an empty list, the dialog stays open. done(1) is the value pick
    // tests exec() against.
    if (m_logic.current())
        done(1);
}

bool TFLista::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter on the grid chooses and is consumed, so the grid doesn't also act on it.
        if (watched == m_grid && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            choose();
            return true;
        }
        // Down in either edit box moves focus to the grid so the list can be walked from the
        // keyboard; every other key goes on as usual.
        if (watched != m_grid && key == Qt::Key_Down) {
            m_grid->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<relationships::CourtCodeEntry>
TFLista::pick(QWidget *parent, shell::Prompter &prompter, const relationships::CourtCodeList &list,
              const relationships::CourtListPicker::Request &request)
{
    TFLista dialog(prompter, list, request, parent);
    if (dialog.exec() != 1)
        return std::nullopt;
    // Read after exec returns, while the dialog still exists, from the logic's current entry.
    return dialog.chosen();
}

} // namespace zolt::app
