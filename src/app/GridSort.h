#pragma once

class QTableView;

namespace zolt::data {
class DataSetModel;
}

namespace zolt::app {

// Sorts the model's dataset by the field of the grid column: ascending, or descending when it
// is already sorted ascending by that field alone; then moves to the first row. Nothing
// happens when the dataset is not open or the column shows no field.
void ORDENA_GRADE(data::DataSetModel *source, int column);

// A click on a column header of the view sorts its dataset model with ORDENA_GRADE, and the
// header shows the order.
void sortOnHeaderClick(QTableView *view);

} // namespace zolt::app
