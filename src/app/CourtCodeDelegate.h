#pragma once

#include "app/StripedRowDelegate.h"
#include "relationships/RevenueRelationship.h"

#include <QSet>
#include <functional>

class QTableView;

namespace zolt::app {

// The colours of the court-code grids: rows striped, the court code cell red when the code is
// empty or not in the court's list, the selected cell orange (red when its code is wrong).
// Columns named as the suite's own are painted light green instead of striped.
class CourtCodeDelegate : public StripedRowDelegate
{
    Q_OBJECT
public:
    using StateOf = std::function<relationships::CodeState(int row)>;

    CourtCodeDelegate(int codeColumn, StateOf stateOf, QObject *parent = nullptr);

    // Paints the view with this delegate and the selection colour of these grids.
    static CourtCodeDelegate *install(QTableView *view, int codeColumn, StateOf stateOf);

    void setSuiteColumns(const QSet<int> &columns) { m_suiteColumns = columns; }
    void setBoldSelection(bool bold) { m_boldSelection = bold; }

    static QColor wrongColour() { return QColor(255, 128, 128); }
    static QColor selectedColour() { return QColor(255, 182, 108); }
    static QColor suiteColour() { return QColor(192, 220, 192); }

    // The background a cell gets (selection aside), for the view and for tests.
    QColor background(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    bool isWrong(const QModelIndex &index) const;

    int m_codeColumn;
    StateOf m_stateOf;
    QSet<int> m_suiteColumns;
    bool m_boldSelection = false;
};

} // namespace zolt::app
