#pragma once

#include "demo/DbValue.h"
#include "demo/DemoTransaction.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace zolt::demo {

// A prepared INSERT into one table, executed once per row inside a DemoTransaction. Values
// are given in the order of the column list. Counts the rows it wrote.
class BulkInserter
{
public:
    BulkInserter(DemoTransaction &transaction, const QString &table, const QStringList &columns);
    ~BulkInserter();
    BulkInserter(const BulkInserter &) = delete;
    BulkInserter &operator=(const BulkInserter &) = delete;

    // Throws data::DatabaseError naming the table when the row is refused.
    void insert(std::initializer_list<DbValue> values);
    qint64 count() const { return m_count; }
    QString table() const { return m_table; }

private:
    void bind(int index, const DbValue &value);
    [[noreturn]] void fail(const QString &what, const ISC_STATUS *status) const;

    DemoTransaction &m_transaction;
    QString m_table;
    QStringList m_columns;
    isc_stmt_handle m_statement = 0;
    XSQLDA *m_input = nullptr;
    std::vector<QByteArray> m_buffers;
    std::vector<short> m_nulls;
    qint64 m_count = 0;
};

} // namespace zolt::demo
