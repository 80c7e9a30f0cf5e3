/*
 * A vertical splitter with the status tree above the error grid, each fed by its own model. The
 * constructor registers a listener on the StatusList, which forwards each changed line to
 * StatusListModel and scrolls new lines into view. The error grid changes only when
 * refreshErrors() resets its model. showErrors() and upperPercent() convert between splitter sizes
 * and the upper part's percentage, so the split can be stored and restored.
 */
#include "app/GenerationStatusPanel.h"

#include "app/ErrorLogModel.h"
#include "app/StatusListModel.h"
#include "app/StripedRowDelegate.h"
#include "sagres/ErrorLog.h"
#include "sagres/StatusList.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace zolt::app {

GenerationStatusPanel::GenerationStatusPanel(sagres::StatusList &status,
                                             const sagres::ErrorLog &log, QWidget *parent)
    : QSplitter(Qt::Vertical, parent)
{
    setObjectName(QStringLiteral("PNLERRO"));
    setChildrenCollapsible(false);

    m_statusModel = new StatusListModel(status, this);
    // The listener captures this, so the status list must not call it once the panel is destroyed.
    status.setListener([this](int row, const sagres::StatusLine &, bool added) {
        m_statusModel->lineChanged(row, added);
        if (added)
            m_lstStatus->scrollTo(m_statusModel->index(row, 0));
    });
    m_lstStatus = new QTreeView;
    m_lstStatus->setObjectName(QStringLiteral("lstStatus"));
    m_lstStatus->setModel(m_statusModel);
    m_lstStatus->setRootIsDecorated(false);
    m_lstStatus->setUniformRowHeights(true);
    m_lstStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstStatus->setColumnWidth(StatusListModel::Element, 300);
    m_lstStatus->setColumnWidth(StatusListModel::Records, 100);
    m_lstStatus->setColumnWidth(StatusListModel::File, 220);
    connect(m_lstStatus, &QTreeView::doubleClicked, this,
            [this](const QModelIndex &index) { emit statusLineActivated(index.row()); });

    m_errorModel = new ErrorLogModel(log, this);
    m_gridErro = new QTableView;
    m_gridErro->setObjectName(QStringLiteral("DBGridErro"));
    m_gridErro->setModel(m_errorModel);
    m_gridErro->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridErro->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridErro->verticalHeader()->hide();
    m_gridErro->setItemDelegate(
        new StripedRowDelegate(QColor(226, 242, 241), QColor(184, 220, 220), m_gridErro));
    StripedRowDelegate::applySelectionColour(m_gridErro, QColor(255, 184, 149));
    for (int column = 0; column < ErrorLogModel::ColumnCount; ++column)
        m_gridErro->setColumnWidth(column, ErrorLogModel::columnWidth(column));
    // A long solution wraps and its row grows to show all of it; the last column takes the
    // width that is left.
    m_gridErro->setWordWrap(true);
    m_gridErro->horizontalHeader()->setStretchLastSection(true);
    m_gridErro->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    addWidget(m_lstStatus);
    addWidget(m_gridErro);
    // The grid starts hidden, so the status list has the whole height until showErrors() is
    // called.
    hideErrors();
}

void GenerationStatusPanel::resetStatus()
{
    m_statusModel->lineChanged(-1, false);
}

void GenerationStatusPanel::refreshErrors()
{
    m_errorModel->refresh();
}

void GenerationStatusPanel::showErrors(int upperPercent)
{
    m_gridErro->show();
    int total = 0;
    for (int size : sizes())
        total += size;
    // Before the panel is laid out, the sizes can sum to 0; the panel's height is used then, and
    // at least 100 pixels.
    total = qMax(total, qMax(height(), 100));
    // The remembered split never squeezes the panel below its six rows while the window has
    // room for them and as much again for the status list.
    int lower = total - total * upperPercent / 100;
    const int rows = minimumErrorRows * m_gridErro->verticalHeader()->defaultSectionSize() +
                     m_gridErro->horizontalHeader()->sizeHint().height() +
                     2 * m_gridErro->frameWidth();
    // Example with a minimum of 150 pixels: total 600 leaves 450 ≥ 150, so lower is at least 150.
    // Total 250 leaves 100 < 150, so the stored split stands.
    if (total - rows >= rows)
        lower = qMax(lower, rows);
    // The status list comes first, then the grid, matching the order of the addWidget() calls.
    setSizes({total - lower, lower});
}

void GenerationStatusPanel::hideErrors()
{
    m_gridErro->hide();
}

bool GenerationStatusPanel::errorsShown() const
{
    return !m_gridErro->isHidden();
}

int GenerationStatusPanel::upperPercent() const
{
    if (m_gridErro->isHidden())
        return WholeHeightPercent;
    const QList<int> heights = sizes();
    const int total = heights.value(0) + heights.value(1);
    if (total <= 0)
        return WholeHeightPercent;
    // Rounded and clamped to 1..99, so a collapsed list still stores 1 and a full one stores 99.
    // Example: heights 300 and 100 give 75.
    return qBound(1, qRound(heights.value(0) * 100.0 / total), WholeHeightPercent);
}

} // namespace zolt::app
