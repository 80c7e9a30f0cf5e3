/*
 * A lookup dialog: the typed text goes to RegisterSendReference::search, and the rows it returns
 * fill a read-only striped grid with headings from that class. The user picks a row with OK, a
 * double click or Enter, and each of these ends the dialog with result 1. The column names that
 * search reports are kept in m_columns. chosenKey() uses them to find the lookup's key field in
 * the current row, so it always reflects the latest search.
 */
#include "app/TfrmCosulta.h"

#include "app/DialogButtons.h"
#include "app/ErrorBoundary.h"
#include "app/GridEnterKey.h"
#include "app/StripedRowDelegate.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

TfrmCosulta::TfrmCosulta(const QSqlDatabase &db, corrections::RegisterSendReference::Lookup lookup,
                         QWidget *parent)
    : QDialog(parent), m_db(db), m_lookup(std::move(lookup))
{
    setWindowTitle(m_lookup.caption);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_text = new QLineEdit;
    auto *search = new QPushButton(QStringLiteral("Pesquisar"));
    top->addWidget(m_text);
    top->addWidget(search);
    layout->addLayout(top);
    m_grid = new QTableView;
    // The model is a child of the grid, so the grid's lifetime bounds it.
    m_model = new QStandardItemModel(m_grid);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setItemDelegate(
        new StripedRowDelegate(QColor(218, 218, 197), QColor(249, 249, 247), m_grid));
    StripedRowDelegate::applySelectionColour(m_grid, QColor(255, 182, 108));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_grid);
    QPushButton *ok = nullptr;
    QPushButton *back = nullptr;
    layout->addLayout(okBackButtons(ok, back));
    connect(search, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmCosulta::pesquisar));
    connect(m_text, &QLineEdit::returnPressed, this,
            ErrorBoundary::guard(this, &TfrmCosulta::pesquisar));
    connect(ok, &QPushButton::clicked, this, ErrorBoundary::guard([this] { done(1); }));
    connect(m_grid, &QTableView::doubleClicked, this, ErrorBoundary::guard([this] { done(1); }));
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    // The first search runs inside the constructor with the empty text, so the grid already holds
    // whatever search returns for it when the dialog opens.
    pesquisar();
    // Enter on the grid chooses the current row, just as OK does.
    GridEnterKey::installChoosing(m_grid, [this] { done(1); });
    withoutDefaultButton(this);
    resize(640, 420);
}

void TfrmCosulta::pesquisar()
{
    const QList<QList<QVariant>> rows =
        corrections::RegisterSendReference::search(m_db, m_lookup, m_text->text(), &m_columns);
    // clear() drops the previous search's rows and headings before the new ones go in.
    m_model->clear();
    QStringList headings;
    for (const QString &column : std::as_const(m_columns))
        headings << corrections::RegisterSendReference::heading(column);
    m_model->setHorizontalHeaderLabels(headings);
    for (const QList<QVariant> &row : rows) {
        QList<QStandardItem *> items;
        for (const QVariant &value : row)
            items << new QStandardItem(value.typeId() == QMetaType::QDate
                                           ? value.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                           : value.toString().trimmed());
        m_model->appendRow(items);
    }
    // Making the first row current lets OK or Enter right after a search pick it. With no rows
    // there is no valid current index, and chosenKey() returns an empty string.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

QString TfrmCosulta::chosenKey() const
{
    // When the key field is not among the returned columns, indexOf gives -1 and the key is empty.
    const int column = int(m_columns.indexOf(m_lookup.keyField));
    const QModelIndex current = m_grid->currentIndex();
    if (column < 0 || !current.isValid())
        return QString();
    return m_model->index(current.row(), column).data().toString().trimmed();
}

} // namespace zolt::app
