#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zolt::pcasp {

// The whole result of one query, as the data access hands it to the engine: column names and
// rows of values. A null database value is a null QVariant.
class PCASPResultTable
{
public:
    PCASPResultTable() = default;
    PCASPResultTable(QStringList columns, QList<QVariantList> rows);

    const QStringList &columns() const { return m_columns; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    // Column names compare without regard to case, as the database folds unquoted names.
    // -1 when absent.
    int columnIndex(const QString &name) const;

    // Throws PCASPError when the row or the column does not exist: a plan database without a
    // column the engine reads is a broken installation, not missing data.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &column) const;
    // The value as text; null gives the empty text.
    QString text(int row, const QString &column) const;

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
};

} // namespace zolt::pcasp
