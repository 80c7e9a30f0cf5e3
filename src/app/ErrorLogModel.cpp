/*
 * Presents a sagres::ErrorLog as a read-only table with six columns. The row count is cached in
 * m_rows and changes only in refresh(), which wraps it in a model reset. Views therefore see new
 * entries only after refresh(), even while the log grows during the run.
 */
#include "app/ErrorLogModel.h"

namespace zolt::app {

ErrorLogModel::ErrorLogModel(const sagres::ErrorLog &log, QObject *parent)
    : QAbstractTableModel(parent), m_log(log), m_rows(int(log.entries().size()))
{
}

void ErrorLogModel::refresh()
{
    beginResetModel();
    // Re-reading the count between begin and endResetModel keeps views from seeing a row count
    // change under them.
    m_rows = int(m_log.entries().size());
    endResetModel();
}

int ErrorLogModel::columnWidth(int column)
{
    // Indexed by Column; any column outside 0..ColumnCount-1 gets width 0.
    static const int widths[ColumnCount] = {20, 23, 163, 84, 294, 195};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

int ErrorLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ErrorLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ErrorLogModel::data(const QModelIndex &index, int role) const
{
    // Checks both the cached count and the log's current size, so a log smaller than m_rows yields
    // an empty value instead of reading past its end.
    if (!index.isValid() || index.row() >= m_rows || size_t(index.row()) >= m_log.entries().size())
        return {};
    const sagres::ErrorEntry &e = m_log.entries().at(size_t(index.row()));
    if (role == Qt::TextAlignmentRole)
        return index.column() <= Seq ? QVariant(Qt::AlignCenter) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Status:
        return e.STATUS;
    case Seq:
        return e.SEQ;
    case Tipo:
        return e.TIPO;
    case Id:
        return e.ID;
    case Erro:
        return e.ERRO;
    case Solucao:
        // The cell shows the summary, while the tooltip shows the full solution text.
        return role == Qt::ToolTipRole ? e.SOLUCAO : e.RESUMO_SOULUCAO();
    default:
        return {};
    }
}

QVariant ErrorLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole && section <= Seq)
        return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Titles follow the Column order, so the Status column is headed "...".
    static const char *const titles[ColumnCount] = {"...",   "SEQ",  "TIPO",
                                                    "CHAVE", "ERRO", "SOLUÇÃO"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(titles[section]) : QVariant();
}

} // namespace zolt::app
