/*
 * Runs statements in a raw Firebird transaction on the attachment behind a Qt connection: the
 * constructor borrows the database handle from the QIBASE driver and starts the transaction,
 * execute runs statements in it, commit ends it, and the destructor rolls back whatever was not
 * committed.
 */
#include "demo/DemoTransaction.h"

#include "data/DatabaseError.h"

#include <QSqlDriver>
#include <QStringList>
#include <QVariant>

namespace zolt::demo {

DemoTransaction::DemoTransaction(QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!db.isOpen() || !handle.isValid())
        throw data::DatabaseError(QStringLiteral("Conexão com o banco de dados não está aberta."));
    // The driver handle wraps the connection's isc_db_handle, so the transaction runs on the same
    // attachment as Qt's connection.
    m_db = *static_cast<const isc_db_handle *>(handle.constData());
    ISC_STATUS_ARRAY status{};
    // Version-3 parameter block: read-write, concurrency (snapshot) isolation, and waiting on lock
    // conflicts instead of failing at once.
    static char params[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    if (isc_start_transaction(status, &m_tr, 1, &m_db, short(sizeof params), params))
        throw data::DatabaseError(
            QStringLiteral("Não foi possível iniciar a transação: %1").arg(statusText(status)));
}

DemoTransaction::~DemoTransaction()
{
    // Errors are ignored here; after a failed commit m_tr is still set, since the throw comes
    // before it is cleared, so that transaction is rolled back too.
    if (m_tr) {
        ISC_STATUS_ARRAY status{};
        isc_rollback_transaction(status, &m_tr);
    }
}

void DemoTransaction::execute(const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_execute_immediate(status, &m_db, &m_tr, 0, text.constData(), SQL_DIALECT_V6,
                                   nullptr))
        throw data::DatabaseError(
            QStringLiteral("Erro ao executar \"%1\": %2").arg(sql.left(80), statusText(status)));
}

void DemoTransaction::commit()
{
    ISC_STATUS_ARRAY status{};
    if (isc_commit_transaction(status, &m_tr))
        throw data::DatabaseError(
            QStringLiteral("Não foi possível gravar a transação: %1").arg(statusText(status)));
    // Clearing the handle keeps the destructor from rolling back a committed transaction.
    m_tr = 0;
}

QString DemoTransaction::statusText(const ISC_STATUS *status)
{
    QStringList parts;
    char buffer[1024];
    const ISC_STATUS *cursor = status;
    // fb_interpret advances the cursor one message per call and returns zero when the status
    // vector is exhausted.
    while (fb_interpret(buffer, sizeof buffer, &cursor))
        parts << QString::fromLocal8Bit(buffer);
    return parts.join(QStringLiteral(" - "));
}

} // namespace zolt::demo
