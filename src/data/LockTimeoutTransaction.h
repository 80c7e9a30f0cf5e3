#pragma once

#include "data/DatabaseError.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <memory>

namespace zolt::data {

// A write that found a row another user is changing and waited for it as long as allowed.
class RowLockedError : public DatabaseError
{
public:
    RowLockedError(const QString &message, const QString &table)
        : DatabaseError(message), m_table(table)
    {
    }
    QString table() const { return m_table; }

private:
    QString m_table;
};

// The engine stopped a statement because the program asked it to (StatementCanceller).
class StatementCancelledError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

// A write transaction that waits for a locked row at most a given number of seconds. The
// driver's own transactions wait without limit: with another user in the middle of a change
// to the same rows, a run would hang until that user finished. This one is started on the
// connection's engine handle with a lock timeout, and rolls back when the guard goes out of
// scope unless commit() ran, like TransactionGuard.
//
// Values reach the statement only as bound parameters (dates, whole numbers, text, null).
class LockTimeoutTransaction
{
public:
    LockTimeoutTransaction(const QSqlDatabase &database, int lockTimeoutSeconds);
    ~LockTimeoutTransaction();
    LockTimeoutTransaction(const LockTimeoutTransaction &) = delete;
    LockTimeoutTransaction &operator=(const LockTimeoutTransaction &) = delete;

    // Runs one statement that changes table. Throws RowLockedError naming table when a row
    // stayed locked past the limit, StatementCancelledError when it was cancelled, and
    // DatabaseError otherwise.
    void execute(const QString &table, const QString &sql, const QVariantList &values = {});
    void commit();
    void rollback() noexcept;

    static QString lockedText(const QString &table, int seconds);

private:
    [[noreturn]] void fail(const QString &table, const QString &what);

    struct Native;
    std::unique_ptr<Native> m_native;
    int m_seconds;
    bool m_active = false;
};

} // namespace zolt::data
