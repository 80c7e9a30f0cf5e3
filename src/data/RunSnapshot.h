#pragma once

#include <QSqlDatabase>
#include <QString>

namespace zolt::data {

// One transaction with snapshot isolation over a connection, for the reads of a long task
// (a generation run): every statement on the connection sees the database as it was when the
// snapshot began, so that what is read at the end agrees with what was read at the start even
// while other users write, and no statement pays for a commit of its own.
//
// Writes of the task on the same connection stay possible: a TransactionGuard opened while the
// snapshot is open becomes a savepoint inside it (the engine has no nested transactions), and
// end() commits them with the snapshot. The snapshot is committed also when it goes out of
// scope, since its guarded writes count as done; a failing commit there is rolled back.
class RunSnapshot
{
public:
    // Throws DatabaseError when the connection is closed or the engine refuses. On a
    // connection already inside a transaction (the caller's) the reads share that one and
    // this object does nothing.
    explicit RunSnapshot(const QSqlDatabase &db);
    ~RunSnapshot();
    RunSnapshot(const RunSnapshot &) = delete;
    RunSnapshot &operator=(const RunSnapshot &) = delete;

    // Commits the snapshot and what was written in it. Throws DatabaseError.
    void end();
    bool isOpen() const { return m_open; }

    // Whether a snapshot is open on the named connection.
    static bool isOpenOn(const QString &connectionName);

private:
    QString m_connection;
    bool m_open = false;
};

} // namespace zolt::data
