/*
 * Presents a StatusList as a three-column table while a run changes it. The model keeps its own
 * row count, m_rows, and each lineChanged call compares it with the list's size to choose between
 * inserting one row, repainting one row or resetting. data reads the list directly: it gives the
 * element, record count and file, plus the state as icon, tooltip and raw number. icon and legend
 * turn each state into a coloured dot and a text.
 */
#include "app/StatusListModel.h"

#include <QPainter>
#include <QPixmap>

namespace zolt::app {

using sagres::StatusState;

StatusListModel::StatusListModel(const sagres::StatusList &list, QObject *parent)
    : QAbstractTableModel(parent), m_list(list), m_rows(int(list.lines().size()))
{
}

void StatusListModel::lineChanged(int row, bool added)
{
    const int size = int(m_list.lines().size());
    // An append is recognised when the line is exactly the next row and the list grew by one. For
    // example, m_rows 3, row 3 and size 4 inserts row 3.
    if (added && row == m_rows && size == m_rows + 1) {
        beginInsertRows(QModelIndex(), row, row);
        m_rows = size;
        endInsertRows();
    } else if (row >= 0 && row < m_rows && size == m_rows) {
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    } else {
        // The run cleared the list since the last line: show it as it is now.
        beginResetModel();
        m_rows = size;
        endResetModel();
    }
}

int StatusListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int StatusListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StatusListModel::data(const QModelIndex &index, int role) const
{
    // Both counts are checked because the list may have changed before lineChanged has brought
    // m_rows up to date.
    if (!index.isValid() || index.row() >= m_rows || index.row() >= m_list.lines().size())
        return {};
    const sagres::StatusLine &line = m_list.lines().at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Element:
            return line.element;
        case Records:
            return line.records;
        case File:
            return line.file;
        default:
            return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == Element)
        return icon(line.icon);
    if (role == Qt::ToolTipRole && index.column() == Element)
        return legend(line.icon);
    // Gives the state's int value, for code that needs the state itself rather than its picture or
    // text.
    if (role == Qt::UserRole)
        return int(line.icon);
    return {};
}

QVariant StatusListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Element:
        return QStringLiteral("Nome do Elemento");
    case Records:
        return QStringLiteral("Registros");
    case File:
        return QStringLiteral("Arquivo");
    default:
        return {};
    }
}

// Draws a 16×16 transparent pixmap with a 12-pixel antialiased circle, filled with the state's
// colour and outlined in a darker shade of it (darker(140)).
QIcon StatusListModel::icon(StatusState state)
{
    QColor colour;
    switch (state) {
    case StatusState::WithErrors:
        colour = QColor(210, 40, 40);
        break;
    case StatusState::Correct:
        colour = QColor(40, 160, 60);
        break;
    case StatusState::Filling:
        colour = QColor(235, 180, 20);
        break;
    case StatusState::NothingFound:
        colour = QColor(150, 150, 150);
        break;
    }
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    painter.drawEllipse(2, 2, 12, 12);
    return QIcon(pixmap);
}

QString StatusListModel::legend(StatusState state)
{
    switch (state) {
    case StatusState::WithErrors:
        return QStringLiteral("Dados incorretos no arquivo");
    case StatusState::Correct:
        return QStringLiteral("Gerado com Sucesso");
    case StatusState::Filling:
        return QStringLiteral("Sendo Preenchido");
    case StatusState::NothingFound:
        return QStringLiteral("Nenhuma Informação Encontrada");
    }
    // This is reached only for a value outside the four listed states, and gives an empty tooltip.
    return {};
}

} // namespace zolt::app
