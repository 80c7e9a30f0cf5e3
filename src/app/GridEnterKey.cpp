#include "app/GridEnterKey.h"

#include "app/ErrorBoundary.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace zolt::app {

GridEnterKey::GridEnterKey(QAbstractItemView *view, std::function<void()> choose)
    : QObject(view), m_view(view), m_choose(std::move(choose))
{
}

void GridEnterKey::install(QAbstractItemView *view)
{
    view->installEventFilter(new GridEnterKey(view, {}));
}

void GridEnterKey::installChoosing(QAbstractItemView *view, std::function<void()> choose)
{
    view->installEventFilter(new GridEnterKey(view, std::move(choose)));
}

bool GridEnterKey::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    // While a cell is edited, the Enter comes from its editor, which commits itself on it:
    // what the editor passes on stops here.
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && m_view->indexWidget(current))
        return true;
    if (m_choose) {
        ErrorBoundary::run(m_choose);
        return true;
    }
    if (!current.isValid())
        return true;
    const bool editable = current.flags().testFlag(Qt::ItemIsEditable) &&
                          m_view->editTriggers() != QAbstractItemView::NoEditTriggers;
    if (editable) {
        m_view->edit(current);
        if (m_view->indexWidget(current))
            return true;
    }
    // A cell without an editor (read-only, a check box): on to the next row.
    const QModelIndex below = current.siblingAtRow(current.row() + 1);
    if (below.isValid())
        m_view->setCurrentIndex(below);
    return true;
}

} // namespace zolt::app
