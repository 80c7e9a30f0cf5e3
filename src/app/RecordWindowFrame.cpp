/*
 * Builds the shared register window: command buttons above a record tab and a list tab, with
 * navigation and Ok / Cancelar / Voltar below. Each button is wired through the error boundary to
 * the RecordRegistry. A subclass adds its controls to the record page and then calls finish to
 * build the list grid. Every command then calls refresh, which enables the buttons, grid and
 * controls for browsing or editing and shows the record through the pure virtual showRecord.
 * Buttons are found by caption through objectName, so the captions double as lookup keys.
 */
#include "app/RecordWindowFrame.h"

#include "app/DialogButtons.h"
#include "app/ErrorBoundary.h"
#include "app/GridColumns.h"
#include "app/GridEnterKey.h"
#include "app/GridSort.h"
#include "app/StripedRowDelegate.h"
#include "data/DataSetModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

RecordWindowFrame::RecordWindowFrame(registry::RecordRegistry &logic, QWidget *parent)
    : QDialog(parent), m_logic(logic)
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    for (const char *caption : {"&Inserir", "&Alterar", "&Excluir"})
        addButton(top, QString::fromUtf8(caption));
    top->addStretch();
    layout->addLayout(top);
    m_pages = new QTabWidget;
    auto *record = new QWidget;
    m_recordPage = record;
    m_recordLayout = new QVBoxLayout(record);
    auto *list = new QWidget;
    m_listLayout = new QVBoxLayout(list);
    m_pages->addTab(record, QStringLiteral(" Cadastro "));
    m_pages->addTab(list, QStringLiteral(" Visualizar "));
    layout->addWidget(m_pages);
    auto *bottom = new QHBoxLayout;
    for (const char *caption : {"|<", "<", ">", ">|"})
        addButton(bottom, QString::fromUtf8(caption));
    bottom->addStretch();
    for (const char *caption : {"&Ok", "&Cancelar", "&Voltar"})
        addButton(bottom, QString::fromUtf8(caption));
    layout->addLayout(bottom);

    // Inserting switches to the record page and redraws in the editing state before putting the
    // focus on the window's first field, so that field is already editable when it gets the focus.
    connect(button(QStringLiteral("&Inserir")), &QPushButton::clicked, this,
            ErrorBoundary::guard([this] {
                m_logic.insert();
                m_pages->setCurrentIndex(0);
                refresh();
                firstField()->setFocus();
            }));
    connect(button(QStringLiteral("&Alterar")), &QPushButton::clicked, this,
            ErrorBoundary::guard([this] {
                // A refused alter leaves the window as it was, without switching pages or
                // redrawing.
                if (!m_logic.alter())
                    return;
                m_pages->setCurrentIndex(0);
                refresh();
                firstField()->setFocus();
            }));
    connect(button(QStringLiteral("&Excluir")), &QPushButton::clicked, this,
            ErrorBoundary::guard([this] {
                m_logic.remove();
                refresh();
            }));
    // A refused save keeps what was typed on screen, still editing.
    connect(button(QStringLiteral("&Ok")), &QPushButton::clicked, this,
            ErrorBoundary::guard([this] { refresh(confirm()); }));
    connect(button(QStringLiteral("&Cancelar")), &QPushButton::clicked, this,
            ErrorBoundary::guard([this] {
                m_logic.cancel();
                refresh();
            }));
    // Voltar rejects the dialog directly, without the error boundary.
    connect(button(QStringLiteral("&Voltar")), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(QStringLiteral("|<")), &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_logic.first();
                refresh();
            }));
    connect(button(QStringLiteral("<")), &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_logic.prior();
                refresh();
            }));
    connect(button(QStringLiteral(">")), &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_logic.next();
                refresh();
            }));
    connect(button(QStringLiteral(">|")), &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_logic.last();
                refresh();
            }));
}

void RecordWindowFrame::addButton(QLayout *row, const QString &caption)
{
    auto *b = new QPushButton(caption);
    // The caption, ampersand included, becomes the object name that button() and refresh() match
    // exactly, e.g. "&Ok" and not "Ok".
    b->setObjectName(caption);
    row->addWidget(b);
    m_buttons << b;
}

QPushButton *RecordWindowFrame::button(const QString &caption) const
{
    for (QPushButton *b : m_buttons) {
        if (b->objectName() == caption)
            return b;
    }
    // Null for a caption that was never added.
    return nullptr;
}

void RecordWindowFrame::finish(const QList<std::pair<QString, QString>> &columns)
{
    // Enter or Down moves to the next control of the record, Up to the previous one.
    for (QWidget *control : m_recordPage->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control))
            control->installEventFilter(this);
    }
    m_grid = new QTableView;
    GridEnterKey::install(m_grid);
    // The model is parented to the window and reads the logic's list dataset; every column is
    // read-only.
    auto *model = new data::DataSetModel(&m_logic.list(), this);
    QList<data::DataSetModel::Column> shown;
    for (const auto &[field, caption] : columns) {
        data::DataSetModel::Column column;
        column.field = field;
        column.caption = caption;
        column.editable = false;
        shown << column;
    }
    model->setColumns(shown);
    m_grid->setModel(model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    keepColumnsFitted(m_grid);
    StripedRowDelegate::install(m_grid);
    // Both term lists sort on a column-title click, as the agents' and authorizers' did.
    sortOnHeaderClick(m_grid);
    m_listLayout->addWidget(m_grid);
    withoutDefaultButton(this);
    connect(m_grid, &QTableView::doubleClicked, this,
            ErrorBoundary::guard([this](const QModelIndex &index) {
                if (m_logic.isEditing())
                    return;
                // The row's CODIGO is read from the list by the model's row number and loaded as
                // an integer. Double clicks while editing are ignored.
                m_logic.load(m_logic.list().value(index.row(), QStringLiteral("CODIGO")).toInt());
                m_pages->setCurrentIndex(0);
                refresh();
            }));
    // The first refresh sets the browsing or editing state and shows the current record.
    refresh();
}

bool RecordWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
    if (!forward && key != Qt::Key_Up)
        return QDialog::eventFilter(watched, event);
    // When canLeave refuses, the key is still consumed and the focus stays on the control.
    if (canLeave(qobject_cast<QWidget *>(watched))) {
        if (forward)
            focusNextChild();
        else
            focusPreviousChild();
    }
    return true; // Enter itself is swallowed
}

// Browsing: controls read-only, navigation and Inserir / Alterar / Excluir usable; editing the
// reverse.
bool RecordWindowFrame::dateAccepted(QLineEdit *box)
{
    // On refusal the focus goes back to the box and its text is left untouched.
    if (m_logic.acceptsTypedDate(box->text()))
        return true;
    box->setFocus();
    return false;
}

void RecordWindowFrame::refresh(bool showValues)
{
    const bool editing = m_logic.isEditing();
    for (QPushButton *b : m_buttons) {
        const QString name = b->objectName();
        const bool editingButton =
            name == QLatin1String("&Ok") || name == QLatin1String("&Cancelar");
        // Voltar is always enabled, Ok and Cancelar only while editing, and every other button
        // only while browsing. For example, while editing Ok is on and Inserir is off; while
        // browsing it is the reverse.
        b->setEnabled(name == QLatin1String("&Voltar") || editingButton == editing);
    }
    // The grid exists only after finish, so a refresh before finish skips it.
    if (m_grid)
        m_grid->setEnabled(!editing);
    setControlsEditable(editing);
    // A refresh(false) still updates the state and editability but leaves the controls' text as
    // typed.
    if (showValues)
        showRecord();
}

} // namespace zolt::app
