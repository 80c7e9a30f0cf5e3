#pragma once

class QTableView;

namespace zolt::app {

// Column widths that show the data: every column as wide as its heading and the widest of its
// values in sight, never narrower than it is already set (the widths a grid has always had)
// nor wider than widestColumn() (a long text keeps some room for the others); the last column
// takes what is left.
void fitColumns(QTableView *view);
int widestColumn(const QTableView *view);
// fitColumns now and each time the grid's rows are read again.
void keepColumnsFitted(QTableView *view);

} // namespace zolt::app
