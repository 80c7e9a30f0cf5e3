#pragma once

#include "sagres/StatusList.h"

#include <QAbstractTableModel>
#include <QIcon>

namespace zolt::app {

// The generation window's status list as a table: element, records, file, with the state's
// icon on the element. It reads the run's StatusList and is told of each line the run adds or
// closes; a run that starts again from an empty list resets it.
class StatusListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Element, Records, File, ColumnCount };

    explicit StatusListModel(const sagres::StatusList &list, QObject *parent = nullptr);

    // The StatusList's listener.
    void lineChanged(int row, bool added);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QIcon icon(sagres::StatusState state);
    static QString legend(sagres::StatusState state);

private:
    const sagres::StatusList &m_list;
    int m_rows = 0;
};

} // namespace zolt::app
