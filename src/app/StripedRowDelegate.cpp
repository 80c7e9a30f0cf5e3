/*
 * Gives item views striped rows: initStyleOption paints rows 0, 2, 4… with the first colour and
 * rows 1, 3, 5… with the second, always with black text. install adds the program's usual two
 * colours and an orange selection colour to a view in one call.
 */
#include "app/StripedRowDelegate.h"

#include <QAbstractItemView>
#include <QPalette>

namespace zolt::app {

StripedRowDelegate::StripedRowDelegate(QColor odd, QColor even, QObject *parent)
    : QStyledItemDelegate(parent), m_odd(odd), m_even(even)
{
}

StripedRowDelegate *StripedRowDelegate::install(QAbstractItemView *view)
{
    // The view becomes the delegate's parent, so the delegate is deleted along with the view.
    auto *delegate = new StripedRowDelegate(QColor(218, 218, 197), QColor(249, 249, 247), view);
    view->setItemDelegate(delegate);
    applySelectionColour(view, QColor(255, 182, 108));
    return delegate;
}

void StripedRowDelegate::applySelectionColour(QAbstractItemView *view, const QColor &selected)
{
    QPalette palette = view->palette();
    // Both the active and the inactive groups are set, so the selection keeps its colour when the
    // view loses focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, selected);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    view->setPalette(palette);
}

void StripedRowDelegate::initStyleOption(QStyleOptionViewItem *option,
                                         const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The row index is zero-based, so the first row (index 0) takes m_odd.
    option->backgroundBrush = (index.row() % 2 == 0) ? m_odd : m_even;
    option->palette.setColor(QPalette::Text, Qt::black);
}

} // namespace zolt::app
