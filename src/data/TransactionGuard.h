#pragma once

#include <QSqlDatabase>
#include <QString>

namespace zolt::data {

// One database transaction that rolls back when the guard goes out of scope unless commit()
// ran, so that an error or an early return in the middle of a multi-statement write never
// leaves half of it in the database. Inside a RunSnapshot of the same connection it is a
// savepoint of the snapshot, with the same commit and rollback.
class TransactionGuard
{
public:
    // Starts a transaction on the connection. Throws DatabaseError when the connection is
    // closed or already inside a transaction.
    explicit TransactionGuard(const QSqlDatabase &db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // Makes the work permanent. Throws DatabaseError when the engine refuses; the
    // transaction is then rolled back.
    void commit();
    // Undoes the work now instead of at the end of the scope.
    void rollback() noexcept;
    bool isActive() const { return m_active; }
    QSqlDatabase database() const;

private:
    QString m_connection;
    void beginSavepoint(const QSqlDatabase &connection);

    QString m_savepoint; // inside a RunSnapshot or a caller's transaction: the savepoint
                         // that stands for the transaction
    bool m_active = false;
};

} // namespace zolt::data
