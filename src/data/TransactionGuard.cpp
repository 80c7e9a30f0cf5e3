#include "data/TransactionGuard.h"

#include "data/DatabaseError.h"
#include "data/RunSnapshot.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

namespace zolt::data {

namespace {

// Runs a savepoint statement; false when the engine refuses it.
bool savepointStatement(const QSqlDatabase &db, const QString &sql, QString *reason = nullptr)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (reason)
        *reason = q.lastError().text();
    return false;
}

} // namespace

TransactionGuard::TransactionGuard(const QSqlDatabase &db) : m_connection(db.connectionName())
{
    QSqlDatabase connection = database();
    if (!connection.isOpen())
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    // Inside a run's snapshot the work becomes a savepoint of it, committed with the snapshot.
    if (RunSnapshot::isOpenOn(m_connection)) {
        beginSavepoint(connection);
        return;
    }
    if (!connection.transaction()) {
        const QString reason = connection.lastError().text().trimmed();
        // The driver refuses without a reason only when the connection is inside a transaction
        // of its caller already: the work becomes a savepoint of that one, all or nothing
        // within it, and its caller decides whether it is kept.
        if (reason.isEmpty()) {
            beginSavepoint(connection);
            return;
        }
        throw DatabaseError(QStringLiteral("Não foi possível iniciar a transação: ") + reason);
    }
    m_active = true;
}

void TransactionGuard::beginSavepoint(const QSqlDatabase &connection)
{
    static QAtomicInt next;
    m_savepoint = QStringLiteral("ZOLT_GUARD_%1").arg(next.fetchAndAddRelaxed(1) + 1);
    QString reason;
    if (!savepointStatement(connection, QStringLiteral("SAVEPOINT ") + m_savepoint, &reason))
        throw DatabaseError(QStringLiteral("Não foi possível iniciar a transação: ") + reason);
    m_active = true;
}

TransactionGuard::~TransactionGuard()
{
    rollback();
}

QSqlDatabase TransactionGuard::database() const
{
    // Held by name, not by copy, so that the connection can be removed after the guard ends.
    return QSqlDatabase::database(m_connection, false);
}

void TransactionGuard::commit()
{
    if (!m_active)
        throw DatabaseError(QStringLiteral("Não há transação aberta para confirmar."));
    QSqlDatabase connection = database();
    if (!m_savepoint.isEmpty()) {
        QString reason;
        if (!savepointStatement(connection, QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint,
                                &reason)) {
            rollback();
            throw DatabaseError(QStringLiteral("Não foi possível confirmar a transação: ") +
                                reason);
        }
        m_active = false;
        return;
    }
    if (!connection.commit()) {
        const QString reason = connection.lastError().text();
        rollback();
        throw DatabaseError(QStringLiteral("Não foi possível confirmar a transação: ") + reason);
    }
    m_active = false;
}

void TransactionGuard::rollback() noexcept
{
    if (!m_active)
        return;
    m_active = false;
    QSqlDatabase connection = database();
    if (!connection.isOpen())
        return;
    if (!m_savepoint.isEmpty()) {
        savepointStatement(connection, QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
        savepointStatement(connection, QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
        return;
    }
    connection.rollback();
}

} // namespace zolt::data
