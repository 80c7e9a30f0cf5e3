#pragma once

#include "data/DatabaseError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace zolt::data {

// A statement that failed: the message names what it was for ("Erro ao ler a entidade: ...")
// and engineText() keeps the engine's own text for the error translation.
class SqlError : public DatabaseError
{
public:
    SqlError(const QString &purpose, const QString &engineText);
    SqlError(const QString &purpose, const QSqlError &error);
    QString purpose() const { return m_purpose; }
    QString engineText() const { return m_engineText; }
    // The driver's error with the engine's codes (invalid when the statement never ran).
    QSqlError sqlError() const { return m_sqlError; }

    // The engine's text of a failed query (its own words when it gave them).
    static QString engineTextOf(const QSqlError &error);

private:
    QString m_purpose;
    QString m_engineText;
    QSqlError m_sqlError;
};

// The one way this program runs SQL: prepare, bind, execute and read, with one numeric policy
// (NUMERIC arrives as exact decimal text, QSql::HighPrecision) and one error format. `purpose`
// says in Portuguese what the statement is for, as an infinitive ("ler a entidade", "gravar o
// relacionamento"); it becomes the error's message. Values always go as bound parameters.
//
//   QSqlQuery q = SqlGateway::run(db, QStringLiteral("ler a entidade"), sql, {entity});
//   while (q.next()) ... SqlValue::read(q, 0) ...
class SqlGateway
{
public:
    using Binder = std::function<void(QSqlQuery &)>;

    // Runs the statement on a forward-only query positioned before its first row.
    // Throws SqlError (a DatabaseError) when the connection is closed or the engine refuses.
    static QSqlQuery run(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                         const QVariantList &values = {});
    // Named parameters: "NAME" or ":NAME" keys.
    static QSqlQuery run(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                         const QVariantMap &named);
    static QSqlQuery run(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                         const Binder &bind);

    // Runs the statement on `query` (kept by the caller, e.g. for numRowsAffected()).
    static void runOn(QSqlQuery &query, const QString &purpose, const QString &sql,
                      const Binder &bind);

    // One statement run many times with other values (the rows of a record): prepared once
    // here, each execute() binds and runs it. Both throw SqlError, as run() does.
    static QSqlQuery prepare(const QSqlDatabase &db, const QString &purpose, const QString &sql);
    static void execute(QSqlQuery &prepared, const QString &purpose, const QVariantList &values);

    // The first column of the first row, or an invalid QVariant when there is no row.
    static QVariant scalar(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                           const QVariantList &values = {});

    // Throws the SqlError of a query that failed while its rows were read.
    static void checkAfterRead(const QSqlQuery &query, const QString &purpose);

    static Binder positional(const QVariantList &values);
    static Binder named(const QVariantMap &values);
};

} // namespace zolt::data
