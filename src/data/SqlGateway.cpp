/*
 * Wraps QtSql's prepare, bind and exec so that any failure becomes a SqlError carrying the purpose
 * and the engine's text. That text is replaced by the server-silence message once a
 * ServerAnswerWatch has given up. Every execution goes through execPrepared(), which runs a
 * WriteWatch and turns an expired wait for a locked row into a RowLockedError. The queries it
 * builds are forward-only with high numerical precision.
 */
#include "data/SqlGateway.h"

#include "data/LockTimeoutTransaction.h"
#include "data/ServerAnswerWatch.h"
#include "data/SqlValue.h"
#include "data/WriteWatch.h"

#include <QSqlError>

namespace zolt::data {

namespace {

QString sqlErrorText(const QString &purpose, const QString &engineText)
{
    // A server that stopped answering is the reason, not the broken link it left.
    const QString silence = ServerAnswerWatch::explain(engineText);
    // For purpose "gravar" and an engine text E, the message reads "Erro ao gravar:" followed by a
    // line break and E.
    return silence.isEmpty() ? QStringLiteral("Erro ao %1:\n%2").arg(purpose, engineText) : silence;
}

} // namespace

SqlError::SqlError(const QString &purpose, const QString &engineText)
    : DatabaseError(sqlErrorText(purpose, engineText)), m_purpose(purpose), m_engineText(engineText)
{
}

SqlError::SqlError(const QString &purpose, const QSqlError &error)
    : SqlError(purpose, engineTextOf(error))
{
    m_sqlError = error;
}

QString SqlError::engineTextOf(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    // The engine's own text is preferred; the general text() is the fallback when the driver gave
    // none.
    return text.isEmpty() ? error.text().trimmed() : text;
}

SqlGateway::Binder SqlGateway::positional(const QVariantList &values)
{
    // The values are captured by copy, so the binder can outlive the caller's list.
    return [values](QSqlQuery &query) {
        for (const QVariant &value : values)
            query.addBindValue(value);
    };
}

SqlGateway::Binder SqlGateway::named(const QVariantMap &values)
{
    return [values](QSqlQuery &query) {
        for (auto it = values.begin(); it != values.end(); ++it) {
            // Keys bind whether or not they start with a colon; when the map holds both ":ID" and
            // "ID", the later in key order, "ID", binds last and wins.
            const bool prefixed = it.key().startsWith(QLatin1Char(':'));
            query.bindValue(prefixed ? it.key() : QLatin1Char(':') + it.key(), it.value());
        }
    };
}

namespace {

// A write waits for a row another user holds only as long as the program's limit.
void execPrepared(QSqlQuery &query, const QString &purpose)
{
    // A write waits for a row another user holds only as long as the program's limit.
    WriteWatch watch(query.driver(), query.lastQuery());
    if (!query.exec()) {
        // The watch also fires for a server that gave no answer at all: not a lock.
        if (watch.expired() &&
            ServerAnswerWatch::explain(SqlError::engineTextOf(query.lastError())).isEmpty())
            throw RowLockedError(watch.lockedText(), watch.table());
        // Any other failure, including an expired watch that ServerAnswerWatch explains, is
        // reported as an ordinary SqlError.
        throw SqlError(purpose, query.lastError());
    }
}

} // namespace

void SqlGateway::runOn(QSqlQuery &query, const QString &purpose, const QString &sql,
                       const Binder &bind)
{
    // High precision keeps exact decimal values instead of reading them through double.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.prepare(sql))
        throw SqlError(purpose, query.lastError());
    if (bind)
        bind(query);
    execPrepared(query, purpose);
}

QSqlQuery SqlGateway::prepare(const QSqlDatabase &db, const QString &purpose, const QString &sql)
{
    if (!db.isOpen())
        throw SqlError(purpose, QStringLiteral("A conexão com o banco de dados não está aberta."));
    QSqlQuery query(db);
    // Forward-only lets the driver drop rows once they are read; callers can go through the result
    // only once.
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.prepare(sql))
        throw SqlError(purpose, query.lastError());
    return query;
}

void SqlGateway::execute(QSqlQuery &prepared, const QString &purpose, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        prepared.bindValue(i, values.at(i));
    execPrepared(prepared, purpose);
}

QSqlQuery SqlGateway::run(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                          const Binder &bind)
{
    if (!db.isOpen())
        throw SqlError(purpose, QStringLiteral("A conexão com o banco de dados não está aberta."));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    runOn(query, purpose, sql, bind);
    return query;
}

QSqlQuery SqlGateway::run(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                          const QVariantList &values)
{
    return run(db, purpose, sql, positional(values));
}

QSqlQuery SqlGateway::run(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                          const QVariantMap &values)
{
    return run(db, purpose, sql, named(values));
}

QVariant SqlGateway::scalar(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                            const QVariantList &values)
{
    QSqlQuery query = run(db, purpose, sql, values);
    // next() returns false both at the end of the rows and on a fetch error; checkAfterRead()
    // tells the two apart, and only an empty result gives a null QVariant.
    if (!query.next()) {
        checkAfterRead(query, purpose);
        return QVariant();
    }
    return SqlValue::read(query, 0);
}

void SqlGateway::checkAfterRead(const QSqlQuery &query, const QString &purpose)
{
    // A valid lastError after reading means the fetch failed rather than the rows ran out.
    if (query.lastError().isValid())
        throw SqlError(purpose, query.lastError());
}

} // namespace zolt::data
