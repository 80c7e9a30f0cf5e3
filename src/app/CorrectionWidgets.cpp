#include "app/CorrectionWidgets.h"

#include "app/StripedRowDelegate.h"
#include "data/DataSet.h"
#include "data/DataSetModel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace zolt::app {

QLabel *correctionHeading(const QString &text)
{
    auto *heading = new QLabel(text);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

QTableView *datasetGrid(data::DataSet &dataSet, const QList<GridColumn> &columns, QColor odd,
                        QColor even, QColor selected, QWidget *parent, data::DataSetModel **model)
{
    auto *grid = new QTableView(parent);
    auto *m = new data::DataSetModel(&dataSet, grid);
    QList<data::DataSetModel::Column> modelColumns;
    for (const GridColumn &c : columns) {
        data::DataSetModel::Column column;
        column.field = c.field;
        column.caption = c.caption;
        column.editable = c.editable;
        modelColumns.append(column);
    }
    m->setColumns(modelColumns);
    grid->setModel(m);
    grid->setItemDelegate(new StripedRowDelegate(odd, even, grid));
    StripedRowDelegate::applySelectionColour(grid, selected);
    grid->verticalHeader()->hide();
    const int letter = QFontMetrics(grid->font()).horizontalAdvance(QLatin1Char('A'));
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].width > 0)
            grid->setColumnWidth(i, columns[i].width * letter);
    }
    if (model)
        *model = m;
    return grid;
}

} // namespace zolt::app
