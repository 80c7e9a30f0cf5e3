#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QAbstractItemView;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStandardItemModel;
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

// A read-only list of what an analysis found, one row selected at a time, in the analysis
// windows' colours; model receives the rows' model.
QTableView *analysisList(QStandardItemModel *&model, const QStringList &headers);

// The analysis windows' button row: the analysis on the left, "&Executar Correção" and
// "&Voltar" on the right.
QHBoxLayout *analysisButtons(const QString &analyseText, QPushButton *&analyse,
                             QPushButton *&correct, QPushButton *&back);

// The reference windows' buttons, after a stretch at the end of footer: "Alterar Todas",
// "&Salvar" and "&Voltar".
void addReferenceButtons(QHBoxLayout *footer, QPushButton *&all, QPushButton *&save,
                         QPushButton *&back);

} // namespace zolt::app
