#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QAbstractItemView;
class QLabel;
class QTableView;
class QWidget;

namespace zolt::data {
class DataSet;
class DataSetModel;
} // namespace zolt::data

namespace zolt::app {

// Pieces the correction windows share: the bold heading, and a grid over a dataset with the
// given columns (field, caption) painted in the window's colours.
struct GridColumn
{
    QString field;
    QString caption;
    int width = 0; // in characters; 0 leaves the view's default
    bool editable = false;
};

QLabel *correctionHeading(const QString &text);
QTableView *datasetGrid(data::DataSet &dataSet, const QList<GridColumn> &columns, QColor odd,
                        QColor even, QColor selected, QWidget *parent,
                        data::DataSetModel **model = nullptr);

} // namespace zolt::app
