#pragma once

#include "sagres/ErrorLog.h"

#include <QAbstractTableModel>

namespace zolt::app {

// The run's error log as the grid under the status list shows it: STATUS, SEQ, TIPO, CHAVE,
// ERRO and the start of SOLUÇÃO. The log is filled while the run works; refresh() shows it.
class ErrorLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Status, Seq, Tipo, Id, Erro, Solucao, ColumnCount };

    explicit ErrorLogModel(const sagres::ErrorLog &log, QObject *parent = nullptr);

    void refresh();
    // The grid's column widths, in column order.
    static int columnWidth(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const sagres::ErrorLog &m_log;
    int m_rows = 0;
};

} // namespace zolt::app
