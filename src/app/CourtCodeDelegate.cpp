/*
 * Colours each cell of a court-code grid through background(). A wrong code comes first, then the
 * suite columns, then the row stripe. initStyleOption() applies that colour on every paint.
 * install() creates the delegate with the view as its Qt parent and gives the view its selection
 * colour.
 */
#include "app/CourtCodeDelegate.h"

#include <QTableView>

namespace zolt::app {

CourtCodeDelegate::CourtCodeDelegate(int codeColumn, StateOf stateOf, QObject *parent)
    : StripedRowDelegate(QColor(218, 218, 197), QColor(249, 249, 247), parent),
      m_codeColumn(codeColumn), m_stateOf(std::move(stateOf))
{
}

CourtCodeDelegate *CourtCodeDelegate::install(QTableView *view, int codeColumn, StateOf stateOf)
{
    auto *delegate = new CourtCodeDelegate(codeColumn, std::move(stateOf), view);
    view->setItemDelegate(delegate);
    applySelectionColour(view, selectedColour());
    return delegate;
}

bool CourtCodeDelegate::isWrong(const QModelIndex &index) const
{
    // Only the code column can be wrong. With no state function set, no cell is wrong. Any state
    // other than Related counts as wrong.
    return index.column() == m_codeColumn && m_stateOf &&
           m_stateOf(index.row()) != relationships::CodeState::Related;
}

QColor CourtCodeDelegate::background(const QModelIndex &index) const
{
    if (isWrong(index))
        return wrongColour();
    if (m_suiteColumns.contains(index.column()))
        return suiteColour();
    // These are the same two colours the constructor passes to the base class; even rows (0, 2, …)
    // get the darker one.
    return index.row() % 2 == 0 ? QColor(218, 218, 197) : QColor(249, 249, 247);
}

void CourtCodeDelegate::initStyleOption(QStyleOptionViewItem *option,
                                        const QModelIndex &index) const
{
    StripedRowDelegate::initStyleOption(option, index);
    // Replaces the background the base class set, so the wrong and suite colours win over the
    // stripe.
    option->backgroundBrush = background(index);
    if (option->state & QStyle::State_Selected) {
        // A selected wrong cell shows red instead of the grid's orange selection colour.
        if (isWrong(index))
            option->palette.setColor(QPalette::Highlight, wrongColour());
        if (m_boldSelection)
            option->font.setBold(true);
    }
}

} // namespace zolt::app
