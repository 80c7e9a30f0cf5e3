#pragma once

#include <QList>
#include <QSqlRecord>

namespace zolt::sagres {

// The rows of one statement, read one at a time in the order the statement returns them.
// A cursor over the database holds one row at a time, so a layout of any size costs the
// memory of one record.
class RowCursor
{
public:
    virtual ~RowCursor() = default;
    // The next row into record; false at the end. Throws data::DatabaseError when the
    // database fails while reading.
    virtual bool next(QSqlRecord &record) = 0;
};

// Rows already in memory, for lookups and for tests that give rows without a database.
class ListRowCursor : public RowCursor
{
public:
    explicit ListRowCursor(QList<QSqlRecord> rows) : m_rows(std::move(rows)) {}
    bool next(QSqlRecord &record) override
    {
        if (m_at >= m_rows.size())
            return false;
        record = m_rows.at(m_at++);
        return true;
    }

private:
    QList<QSqlRecord> m_rows;
    qsizetype m_at = 0;
};

} // namespace zolt::sagres
