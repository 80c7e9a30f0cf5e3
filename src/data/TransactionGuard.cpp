#include "data/TransactionGuard.h"

#include "data/DatabaseError.h"

#include <QSqlError>

namespace zolt::data {

TransactionGuard::TransactionGuard(const QSqlDatabase &db) : m_connection(db.connectionName())
{
    QSqlDatabase connection = database();
    if (!connection.isOpen())
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    if (!connection.transaction()) {
        const QString reason = connection.lastError().text().trimmed();
        throw DatabaseError(QStringLiteral("Não foi possível iniciar a transação%1")
                                .arg(reason.isEmpty() ? QStringLiteral(" (já existe uma "
                                                                       "transação aberta).")
                                                      : QStringLiteral(": ") + reason));
    }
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
    if (connection.isOpen())
        connection.rollback();
}

} // namespace zolt::data
