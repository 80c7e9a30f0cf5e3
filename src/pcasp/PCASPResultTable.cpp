/*
 * Holds one query's column names and rows and reads cells by index or by name. It throws
 * PCASPError instead of returning a default when a cell does not exist.
 */
#include "pcasp/PCASPResultTable.h"

#include "pcasp/PCASPError.h"

namespace zolt::pcasp {

PCASPResultTable::PCASPResultTable(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

int PCASPResultTable::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // When two column names differ only in case, the first one wins.
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant PCASPResultTable::value(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        throw PCASPError(
            QStringLiteral("Consulta do plano de contas sem a linha %1.").arg(row + 1));
    const QVariantList &values = m_rows.at(row);
    // Checking the row's own length as well means a row shorter than the header throws for its
    // missing cells.
    if (column < 0 || column >= m_columns.size() || column >= values.size())
        throw PCASPError(
            QStringLiteral("Consulta do plano de contas sem a coluna %1.").arg(column + 1));
    return values.at(column);
}

QVariant PCASPResultTable::value(int row, const QString &column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throw PCASPError(
            QStringLiteral("Consulta do plano de contas sem a coluna \"%1\".").arg(column));
    return value(row, index);
}

QString PCASPResultTable::text(int row, const QString &column) const
{
    const QVariant v = value(row, column);
    return v.isNull() ? QString() : v.toString();
}

} // namespace zolt::pcasp
