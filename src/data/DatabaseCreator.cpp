/*
 * Creates a Firebird database with the client library's C API and fills it through Qt's driver.
 * create first makes the empty database with CREATE DATABASE and turns forced writes off through a
 * separate attachment. It then opens a FirebirdConnection, runs each script and the filler, leaves
 * the connection's scope and turns forced writes back on. An exception in any step after the empty
 * database exists drops the database and is rethrown. drop tries the engine first and falls back
 * to deleting the file only for a local location.
 */
#include "data/DatabaseCreator.h"

#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "data/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <ibase.h>

namespace zolt::data {

namespace {

// Builds an SQL string literal with embedded single quotes doubled, so O'Neil becomes 'O''Neil'.
QString quoted(const QString &text)
{
    QString copy = text;
    copy.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + copy + QLatin1Char('\'');
}

// fb_interpret advances the cursor through the status vector, producing one message per call until
// it returns zero. The messages are joined with " - ".
QString statusText(const ISC_STATUS *status)
{
    QStringList parts;
    char buffer[1024];
    const ISC_STATUS *cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor))
        parts << QString::fromLocal8Bit(buffer);
    return parts.join(QStringLiteral(" - "));
}

// Builds a database parameter block with user and password for isc_attach_database.
QByteArray attachParameters(const Credentials &credentials)
{
    // Each entry after the version byte is a tag, a single length byte and then the value's bytes.
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    const auto add = [&dpb](char tag, const QByteArray &value) {
        dpb.append(tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    add(char(isc_dpb_user_name), credentials.user.toUtf8());
    add(char(isc_dpb_password), credentials.password.toUtf8());
    return dpb;
}

// Turns the database's forced (synchronous) writes off while it is being filled and back on
// afterwards: a fresh database has nothing to protect yet, and thousands of small commits
// each waiting for the disk make creation many times slower.
void setForcedWrites(const DatabaseLocation &location, const Credentials &credentials, bool on)
{
    // The force_write entry is its tag, length 1 and the value 1 or 0. A failure to attach is not
    // reported: the status is not examined and nothing is thrown.
    QByteArray dpb = attachParameters(credentials);
    dpb.append(char(isc_dpb_force_write));
    dpb.append(char(1));
    dpb.append(char(on ? 1 : 0));
    const QByteArray target = location.connectionString().toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, target.constData(), &db, short(dpb.size()),
                            dpb.constData()) == 0)
        isc_detach_database(status, &db);
}

} // namespace

DatabaseCreator::DatabaseCreator(Credentials credentials) : m_credentials(std::move(credentials)) {}

void DatabaseCreator::createEmpty(const DatabaseLocation &location) const
{
    const QString target = location.connectionString();
    // Only local files are checked beforehand: an existing file is refused and its folder must
    // exist. For a server location those checks are left to the server.
    if (!location.isServer()) {
        const QFileInfo file(location.filePath());
        if (file.exists())
            throw DatabaseError(
                QStringLiteral("O banco de dados \"%1\" já existe.").arg(location.filePath()));
        if (!file.absoluteDir().exists())
            throw DatabaseError(
                QStringLiteral("A pasta \"%1\" não existe.").arg(file.absolutePath()));
    }
    // The target, user and password are passed as quoted literals; the page size and the WIN1252
    // default character set are fixed.
    const QString sql =
        QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE 8192 "
                       "DEFAULT CHARACTER SET WIN1252")
            .arg(quoted(target), quoted(m_credentials.user), quoted(m_credentials.password));
    const QByteArray bytes = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // With a zero database handle, the engine creates the database and attaches db to it on
    // success, which is why db is detached afterwards.
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, bytes.constData(), SQL_DIALECT_V6,
                                   nullptr)) {
        throw DatabaseError(QStringLiteral("Não foi possível criar o banco de dados \"%1\": %2")
                                .arg(target, statusText(status)));
    }
    isc_detach_database(status, &db);
}

QString DatabaseCreator::readScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Script \"%1\" não encontrado.").arg(path));
    // The path goes through QFile, so it may be a file or a Qt resource path; the content is
    // decoded as UTF-8.
    return QString::fromUtf8(file.readAll());
}

void DatabaseCreator::runScript(QSqlDatabase &db, const QString &script, const QString &scriptName)
{
    const auto statements = SqlScript::split(script);
    for (const auto &statement : statements) {
        // An explicit transaction per statement: the driver's own implicit one is not always
        // finished before the next statement, and a later statement that uses the new object
        // would then wait for it.
        if (!db.transaction())
            throw DatabaseError(db.lastError().text());
        QSqlQuery query(db);
        if (!query.exec(statement.text)) {
            // The error text is taken before finish and rollback run.
            const QString error = query.lastError().text();
            query.finish();
            db.rollback();
            throw DatabaseError(QStringLiteral("Erro no script \"%1\", linha %2: %3")
                                    .arg(scriptName)
                                    .arg(statement.line)
                                    .arg(error));
        }
        query.finish();
        if (!db.commit())
            throw DatabaseError(QStringLiteral("Erro no script \"%1\", linha %2: %3")
                                    .arg(scriptName)
                                    .arg(statement.line)
                                    .arg(db.lastError().text()));
    }
}

void DatabaseCreator::create(const DatabaseLocation &location, const QStringList &scripts,
                             const Filler &filler) const
{
    // createEmpty sits outside the try, so a refusal or failure there never drops anything,
    // including a database that already existed.
    createEmpty(location);
    try {
        setForcedWrites(location, m_credentials, false);
        {
            FirebirdConnection connection(location, m_credentials);
            connection.open();
            QSqlDatabase db = connection.database();
            for (const QString &script : scripts)
                runScript(db, readScript(script), QFileInfo(script).fileName());
            if (filler)
                filler(db);
        }
        setForcedWrites(location, m_credentials, true);
    } catch (...) {
        drop(location);
        throw;
    }
}

void DatabaseCreator::drop(const DatabaseLocation &location) const noexcept
{
    const QByteArray target = location.connectionString().toUtf8();
    const QByteArray dpb = attachParameters(m_credentials);
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, target.constData(), &db, short(dpb.size()),
                            dpb.constData()) == 0) {
        // A successful engine drop is the end of it. Otherwise the attachment is released before
        // falling back to the file.
        if (isc_drop_database(status, &db) == 0)
            return;
        isc_detach_database(status, &db);
    }
    // Also reached when the engine cannot attach at all; a server location then gets no further
    // cleanup.
    if (!location.isServer())
        QFile::remove(location.filePath());
}

} // namespace zolt::data
