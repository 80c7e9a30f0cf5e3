#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace zolt::app {

// Paints grid rows in two alternating background colours (by record number, the first row
// taking the first colour) with black text, as the program's grids have always looked.
class StripedRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    StripedRowDelegate(QColor odd, QColor even, QObject *parent = nullptr);

    // The colours of the relationship and search windows, with their selection colour applied
    // to the view.
    static StripedRowDelegate *install(QAbstractItemView *view);
    static void applySelectionColour(QAbstractItemView *view, const QColor &selected);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QColor m_odd;
    QColor m_even;
};

} // namespace zolt::app
