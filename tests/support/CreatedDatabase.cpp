/*
 * Creates a database on the Firebird target for a test, keeps one open connection for the object's
 * lifetime and drops the database on destruction. The constructor runs the scripts and the filler
 * through DatabaseCreator before opening the connection. exec, failure and rows run SQL through
 * db() and turn results or errors into plain strings for assertions.
 */
#include "CreatedDatabase.h"

#include "support/FirebirdTestTarget.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <stdexcept>

namespace zolt::test {

CreatedDatabase::CreatedDatabase(const QString &fileName, const QStringList &scripts,
                                 const Filler &filler)
{
    // The file lives in m_dir, and the location tells the target how to reach it.
    m_location = FirebirdTestTarget::location(m_dir.filePath(fileName));
    data::DatabaseCreator(FirebirdTestTarget::credentials()).create(m_location, scripts, filler);
    // The connection opens only after creation and filling have finished.
    m_connection =
        std::make_unique<data::FirebirdConnection>(m_location, FirebirdTestTarget::credentials());
    m_connection->open();
}

CreatedDatabase::~CreatedDatabase()
{
    // Close and drop through the engine: a server owns the file it created.
    m_connection.reset();
    // The connection is released first; only then does the engine drop the file.
    data::DatabaseCreator(FirebirdTestTarget::credentials()).drop(m_location);
}

std::unique_ptr<CreatedDatabase>
CreatedDatabase::forSuite(const QString &fileName, const QStringList &scripts, const Filler &filler)
{
    // A non-empty reason means there is no target, so the caller gets null.
    if (!FirebirdTestTarget::unavailableReason().isEmpty())
        return nullptr;
    return std::make_unique<CreatedDatabase>(fileName, scripts, filler);
}

CreatedDatabase::Filler CreatedDatabase::fixture(const char *sql, const QString &scriptName)
{
    const QString script = QString::fromUtf8(sql);
    // The lambda holds copies of both strings, so the Filler stays valid after sql goes away.
    return [script, scriptName](QSqlDatabase &db) {
        data::DatabaseCreator::runScript(db, script, scriptName);
    };
}

void CreatedDatabase::exec(const QStringList &statements) const
{
    // Statements run in order and the first failure throws with its text; statements before it
    // have already run.
    for (const QString &statement : statements) {
        QSqlQuery query(db());
        if (!query.exec(statement))
            throw std::runtime_error(
                (statement + QStringLiteral(" -> ") + query.lastError().text()).toStdString());
    }
}

QString CreatedDatabase::failure(const QString &statement) const
{
    QSqlQuery query(db());
    // An empty string means the statement succeeded.
    if (query.exec(statement))
        return QString();
    const QSqlError error = query.lastError();
    return error.databaseText() + QLatin1Char(' ') + error.driverText();
}

QStringList CreatedDatabase::rows(const QString &sql) const
{
    QSqlQuery query(db());
    query.setForwardOnly(true);
    // Exact amounts come back as their decimal text ("900.00"), as stored.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.exec(sql))
        throw std::runtime_error(
            (sql + QStringLiteral(" -> ") + query.lastError().text()).toStdString());
    QStringList rows;
    while (query.next()) {
        QStringList values;
        // Each row becomes its column values joined by |, with NULL shown as null and surrounding
        // blanks trimmed; for example, a row holding 1 and NULL reads 1|null.
        for (int i = 0; i < query.record().count(); ++i) {
            const QVariant value = query.value(i);
            values << (value.isNull() ? QStringLiteral("null") : value.toString().trimmed());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace zolt::test
