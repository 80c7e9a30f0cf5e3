/*
 * Builds the widgets that the correction, analysis and reference windows share: a bold heading, a
 * dataset grid, a read-only result list and two button rows. Models and delegates are parented to
 * their grid and are deleted with it. Headings, lists, buttons and layouts are created without a
 * parent and belong to whatever layout or window the caller puts them in. Buttons come back
 * through reference parameters so that the caller can connect them.
 */
#include "app/CorrectionWidgets.h"

#include "app/GridColumns.h"
#include "app/GridEnterKey.h"
#include "app/StripedRowDelegate.h"
#include "data/DataSet.h"
#include "data/DataSetModel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace zolt::app {

QLabel *correctionHeading(const QString &text)
{
    auto *heading = new QLabel(text);
    // The label's own font is copied and made bold, so its family and size stay the same.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

QTableView *datasetGrid(data::DataSet &dataSet, const QList<GridColumn> &columns, QColor odd,
                        QColor even, QColor selected, QWidget *parent, data::DataSetModel **model)
{
    auto *grid = new QTableView(parent);
    GridEnterKey::install(grid);
    auto *m = new data::DataSetModel(&dataSet, grid);
    QList<data::DataSetModel::Column> modelColumns;
    // The model's columns keep the order of columns, so index i below names the same column in the
    // model and in the view.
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
    // Widths are counted in characters of the grid's font: a width of 12 with an "A" 7 pixels wide
    // sets 84 pixels, and a width of 0 or less keeps the default.
    const int letter = QFontMetrics(grid->font()).horizontalAdvance(QLatin1Char('A'));
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].width > 0)
            grid->setColumnWidth(i, columns[i].width * letter);
    }
    keepColumnsFitted(grid);
    if (model)
        *model = m;
    return grid;
}

QTableView *analysisList(QStandardItemModel *&model, const QStringList &headers)
{
    auto *grid = new QTableView;
    GridEnterKey::install(grid);
    model = new QStandardItemModel(grid);
    model->setHorizontalHeaderLabels(headers);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setItemDelegate(
        new StripedRowDelegate(QColor(239, 239, 230), QColor(247, 247, 239), grid));
    StripedRowDelegate::applySelectionColour(grid, QColor(247, 222, 156));
    grid->verticalHeader()->hide();
    fitColumns(grid);
    return grid;
}

QHBoxLayout *analysisButtons(const QString &analyseText, QPushButton *&analyse,
                             QPushButton *&correct, QPushButton *&back)
{
    auto *buttons = new QHBoxLayout;
    analyse = new QPushButton(analyseText);
    // The ampersands give these buttons the Alt+E and Alt+V shortcuts.
    correct = new QPushButton(QStringLiteral("&Executar Correção"));
    back = new QPushButton(QStringLiteral("&Voltar"));
    buttons->addWidget(analyse);
    buttons->addStretch();
    buttons->addWidget(correct);
    buttons->addWidget(back);
    return buttons;
}

void addReferenceButtons(QHBoxLayout *footer, QPushButton *&all, QPushButton *&save,
                         QPushButton *&back)
{
    // The stretch comes before the three buttons, so they sit at the right end, after whatever the
    // footer already holds.
    footer->addStretch();
    all = new QPushButton(QStringLiteral("Alterar Todas"));
    save = new QPushButton(QStringLiteral("&Salvar"));
    back = new QPushButton(QStringLiteral("&Voltar"));
    footer->addWidget(all);
    footer->addWidget(save);
    footer->addWidget(back);
}

} // namespace zolt::app
