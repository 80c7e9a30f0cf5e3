/*
 * Widens a table view's columns to fit their contents within a cap, and refits them on every model
 * reset. fitColumns records each column's current width, lets Qt size the columns to their
 * contents, then settles each one between its old width and widestColumn.
 */
#include "app/GridColumns.h"

#include <QHeaderView>
#include <QTableView>

namespace zolt::app {

int widestColumn(const QTableView *view)
{
    return 60 * view->fontMetrics().averageCharWidth();
}

void fitColumns(QTableView *view)
{
    QHeaderView *header = view->horizontalHeader();
    const int columns = header->count();
    QList<int> set;
    for (int column = 0; column < columns; ++column)
        set << header->sectionSize(column);
    view->resizeColumnsToContents();
    const int widest = widestColumn(view);
    for (int column = 0; column < columns; ++column) {
        const int fitted = std::min(header->sectionSize(column), widest);
        // For example, an old width of 50, contents of 900 and a cap of 420 give min 420 and then
        // max 420; contents of 30 give max(30, 50) = 50.
        header->resizeSection(column, std::max(fitted, set.value(column)));
    }
    header->setStretchLastSection(true);
}

void keepColumnsFitted(QTableView *view)
{
    fitColumns(view);
    if (QAbstractItemModel *model = view->model())
        QObject::connect(model, &QAbstractItemModel::modelReset, view,
                         [view] { fitColumns(view); });
}

} // namespace zolt::app
