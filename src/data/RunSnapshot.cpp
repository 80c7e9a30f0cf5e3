#include "data/RunSnapshot.h"

#include "data/DatabaseError.h"

#include <QMutex>
#include <QSet>
#include <QSqlError>

namespace zolt::data {

namespace {

QMutex &registryLock()
{
    static QMutex lock;
    return lock;
}

QSet<QString> &openSnapshots()
{
    static QSet<QString> names;
    return names;
}

} // namespace

// QtSql's Firebird driver starts its transactions with the engine's default parameters:
// concurrency (snapshot isolation), read-write, wait.
RunSnapshot::RunSnapshot(const QSqlDatabase &db) : m_connection(db.connectionName())
{
    QSqlDatabase connection = QSqlDatabase::database(m_connection, false);
    if (!connection.isOpen())
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    if (!connection.transaction()) {
        // The driver refuses silently only when its connection is inside a transaction
        // already: the caller's own, whose view the reads then share.
        if (!connection.lastError().isValid())
            return;
        throw DatabaseError(QStringLiteral("Não foi possível iniciar a leitura do banco de "
                                           "dados: %1")
                                .arg(connection.lastError().text().trimmed()));
    }
    m_open = true;
    const QMutexLocker locker(&registryLock());
    openSnapshots().insert(m_connection);
}

RunSnapshot::~RunSnapshot()
{
    if (!m_open)
        return;
    try {
        end();
    } catch (const DatabaseError &) {
        // end() rolled back already; the error of the task itself is the one reported.
    }
}

void RunSnapshot::end()
{
    if (!m_open)
        return;
    m_open = false;
    {
        const QMutexLocker locker(&registryLock());
        openSnapshots().remove(m_connection);
    }
    QSqlDatabase connection = QSqlDatabase::database(m_connection, false);
    if (!connection.isOpen())
        return;
    if (!connection.commit()) {
        const QString reason = connection.lastError().text();
        connection.rollback();
        throw DatabaseError(QStringLiteral("Não foi possível confirmar a transação: ") + reason);
    }
}

bool RunSnapshot::isOpenOn(const QString &connectionName)
{
    const QMutexLocker locker(&registryLock());
    return openSnapshots().contains(connectionName);
}

} // namespace zolt::data
