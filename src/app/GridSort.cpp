/*
 * Sorts a dataset-backed grid by the clicked column header, switching between ascending and
 * descending. sortOnHeaderClick makes the header clickable and passes each click through the error
 * boundary to ORDENA_GRADE. It then sets the header's sort indicator from the dataset's first sort
 * key.
 */
#include "app/GridSort.h"

#include "app/ErrorBoundary.h"
#include "data/DataSet.h"
#include "data/DataSetModel.h"

#include <QHeaderView>
#include <QTableView>

namespace zolt::app {

void ORDENA_GRADE(data::DataSetModel *source, int column)
{
    data::DataSet *dataSet = source ? source->dataSet() : nullptr;
    const int fieldIndex = source ? source->fieldOf(column) : -1;
    if (!dataSet || !dataSet->isOpen() || fieldIndex < 0)
        return;
    const QString field = dataSet->field(fieldIndex).name;
    const QList<data::SortKey> current = dataSet->sortKeys();
    // Only a single ascending key on this field, matched case-insensitively, flips to descending.
    // So {NOME asc} gives NOME desc, while {NOME desc} or {NOME asc, CPF asc} give NOME asc.
    const bool ascendingByField = current.size() == 1 && !current.first().descending &&
                                  current.first().field.compare(field, Qt::CaseInsensitive) == 0;
    data::SortKey key;
    key.field = field;
    key.descending = ascendingByField;
    dataSet->setSort({key});
    dataSet->first();
}

void sortOnHeaderClick(QTableView *view)
{
    QHeaderView *header = view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    QObject::connect(header, &QHeaderView::sectionClicked, view,
                     ErrorBoundary::guard([view, header](int section) {
                         auto *model = qobject_cast<data::DataSetModel *>(view->model());
                         ORDENA_GRADE(model, section);
                         const data::DataSet *dataSet = model ? model->dataSet() : nullptr;
                         // With no DataSetModel, or with no sort key set, the header's indicator
                         // is left as it was.
                         if (!dataSet || dataSet->sortKeys().isEmpty())
                             return;
                         header->setSortIndicator(section, dataSet->sortKeys().first().descending
                                                               ? Qt::DescendingOrder
                                                               : Qt::AscendingOrder);
                     }));
}

} // namespace zolt::app
