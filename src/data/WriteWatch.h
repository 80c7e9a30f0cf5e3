#pragma once

#include <QString>

#include <cstdint>

class QSqlDriver;

namespace zolt::data {

// QtSql's Firebird driver starts its transactions waiting for a row another user holds without
// any limit, and has no way to ask the engine for a lock timeout. So that a save never hangs on
// another user's unfinished change, every statement that changes a table (INSERT, UPDATE,
// DELETE, MERGE) runs under a watch: when it is still inside the engine after the limit
// ("[Banco] EsperaBloqueio" of the implementation settings, 5 s by default), the engine is asked
// to cancel it, and the caller reports the table as held by another user. The writes of this
// program touch a few rows each; one that runs longer than the limit is waiting for a lock.
//
//   WriteWatch watch(query.driver(), sql);
//   const bool ok = query.exec();
//   if (!ok && watch.expired()) throw RowLockedError(...watch.table()...);
class WriteWatch
{
public:
    // Arms the watch when `sql` changes a table; otherwise the watch does nothing.
    WriteWatch(const QSqlDriver *driver, const QString &sql);
    // Disarms it. A cancel that reached the engine after the statement ended is cleared, so
    // that it cannot fail the next, unrelated statement.
    ~WriteWatch();
    WriteWatch(const WriteWatch &) = delete;
    WriteWatch &operator=(const WriteWatch &) = delete;

    // Disarms the watch (once the statement is back) and tells whether the limit cut it.
    bool expired();
    // The table the statement changes (empty when it changes none).
    QString table() const { return m_table; }
    int seconds() const { return m_seconds; }
    // The RowLockedError message for this statement's table.
    QString lockedText() const;

    // The table an INSERT, UPDATE, DELETE, MERGE or UPDATE OR INSERT statement changes, as
    // written (quotes removed); empty for any other statement.
    static QString writtenTable(const QString &sql);

    // The process-wide limit, in seconds (1 to 600).
    static int limitSeconds();
    static void setLimitSeconds(int seconds);

private:
    void disarm();

    QString m_table;
    int m_seconds = 0;
    std::uint64_t m_token = 0; // 0: not armed
    bool m_expired = false;
};

} // namespace zolt::data
