/*
 * Wraps one named QtSql connection through the QIBASE driver. The constructor registers it under a
 * process-unique name, with UTF-8 and an optional role. open() checks the file and lock state
 * before attaching and, for a server, starts a ServerAnswerWatch on the engine handle. The
 * destructor stops the watch, closes the connection and unregisters it. Every access goes through
 * database(), which looks the connection up by name without opening it.
 */
#include "data/FirebirdConnection.h"

#include "data/AttachProbe.h"
#include "data/DatabaseError.h"
#include "data/DatabaseLockedError.h"
#include "data/EngineHandle.h"
#include "data/ServerAnswerWatch.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>

namespace zolt::data {

namespace {
QString nextConnectionName()
{
    // Atomic, so connections made on different threads never get the same registry name; the first
    // one is zolt-0.
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("zolt-%1").arg(counter.fetchAndAddRelaxed(1));
}
} // namespace

FirebirdConnection::FirebirdConnection(const DatabaseLocation &location,
                                       const Credentials &credentials, const QString &role)
    : m_name(nextConnectionName()), m_location(location), m_credentials(credentials)
{
    // If the QIBASE plugin is missing, this returns an invalid handle without throwing, and open()
    // reports it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    db.setDatabaseName(location.connectionString());
    db.setUserName(credentials.user);
    db.setPassword(credentials.password);
    QString options = QStringLiteral("ISC_DPB_LC_CTYPE=UTF8");
    if (!role.isEmpty())
        options += QStringLiteral(";ISC_DPB_SQL_ROLE_NAME=") + role;
    db.setConnectOptions(options);
}

FirebirdConnection::~FirebirdConnection()
{
    // The watch is stopped while the connection it observes is still attached.
    m_watch.reset();
    {
        // The copy lives in its own scope so it is gone before removeDatabase, which expects no
        // handle to the connection to remain.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

void FirebirdConnection::open()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        return;
    if (!db.isValid())
        throw DatabaseError(QStringLiteral("O driver Firebird (QIBASE) do Qt não está instalado."));
    // A file that is not there would otherwise be tried through a local server as well, which
    // costs seconds before the same answer.
    if (!m_location.isServer() && !QFileInfo::exists(m_location.filePath()))
        throw DatabaseError(QStringLiteral("Não foi possível abrir o banco de dados \"%1\": "
                                           "arquivo não encontrado.")
                                .arg(m_location.filePath()));
    // The engine would wait without limit for a database that a wedged process holds.
    AttachProbe::ensureNotBlocked(m_location, m_credentials);
    // A non-empty text from lockMessage turns the failure into a DatabaseLockedError; otherwise
    // the engine's own text is reported with the connection string.
    if (!db.open()) {
        const QString engineText = db.lastError().text();
        const QString held = AttachProbe::lockMessage(m_location, engineText);
        if (!held.isEmpty())
            throw DatabaseLockedError(held);
        throw DatabaseError(QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2")
                                .arg(m_location.connectionString(), engineText));
    }
    if (m_location.isServer()) {
        // Without an engine handle no watch is started, and the connection runs unwatched.
        if (const std::optional<isc_db_handle> handle = engineHandle(db.driver()))
            m_watch = std::make_unique<ServerAnswerWatch>(m_location, m_credentials, *handle);
    }
}

bool FirebirdConnection::isOpen() const
{
    return database().isOpen();
}

QSqlDatabase FirebirdConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

} // namespace zolt::data
