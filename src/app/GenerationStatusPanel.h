#pragma once

#include <QSplitter>

class QTableView;
class QTreeView;

namespace zolt::sagres {
class ErrorLog;
class StatusList;
} // namespace zolt::sagres

namespace zolt::app {

class ErrorLogModel;
class StatusListModel;

// The lower part of the generation window: the status list (one line per layout, with its
// state icon) over the error grid, split so that the grid can be opened at a remembered size.
class GenerationStatusPanel : public QSplitter
{
    Q_OBJECT
public:
    // The error panel always shows at least this many rows.
    static constexpr int minimumErrorRows = 6;
    // What PNLERRO stores when the status list has the whole height.
    static constexpr int WholeHeightPercent = 99;

    // Follows status as the run adds and closes its lines; shows log when asked.
    GenerationStatusPanel(sagres::StatusList &status, const sagres::ErrorLog &log,
                          QWidget *parent = nullptr);

    QTreeView *lstStatus() const { return m_lstStatus; }
    QTableView *DBGridErro() const { return m_gridErro; }

    // The status list as the run holds it now (after the run cleared it, for instance).
    void resetStatus();
    // The error grid shows the log as it is now.
    void refreshErrors();

    void showErrors(int upperPercent);
    void hideErrors();
    bool errorsShown() const;
    // The status list's share of the height: WholeHeightPercent when the grid is hidden.
    int upperPercent() const;

signals:
    // A double click on a status line.
    void statusLineActivated(int row);

private:
    QTreeView *m_lstStatus = nullptr;
    QTableView *m_gridErro = nullptr;
    StatusListModel *m_statusModel = nullptr;
    ErrorLogModel *m_errorModel = nullptr;
};

} // namespace zolt::app
