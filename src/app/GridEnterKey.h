#pragma once

#include <QObject>
#include <functional>

class QAbstractItemView;

namespace zolt::app {

// Enter in a grid of a window: on a cell that can be edited it opens the editor, elsewhere it
// moves to the next row, and while a cell is being edited it only ends that edit. In the grid of
// a search it chooses the current row. It never reaches the window, where it would press a
// button.
class GridEnterKey : public QObject
{
    Q_OBJECT
public:
    static void install(QAbstractItemView *view);
    // The grid of a search: Enter does what "OK" does (the choice runs in the error boundary).
    static void installChoosing(QAbstractItemView *view, std::function<void()> choose);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GridEnterKey(QAbstractItemView *view, std::function<void()> choose);

    QAbstractItemView *m_view;
    std::function<void()> m_choose;
};

} // namespace zolt::app
