#pragma once

#include "data/Credentials.h"
#include "data/DatabaseLocation.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace zolt::data {

class ServerAnswerWatch;

// Owns one QtSql connection to a Firebird database and removes it when destroyed.
// The connection talks UTF-8 with the engine; the engine converts to and from the
// databases' WIN1252 text columns, so accented names arrive intact. A connection to a server
// is watched: a server that stops answering ends the waiting statement (ServerAnswerWatch).
class FirebirdConnection
{
public:
    FirebirdConnection(const DatabaseLocation &location, const Credentials &credentials,
                       const QString &role = QString());
    ~FirebirdConnection();
    FirebirdConnection(const FirebirdConnection &) = delete;
    FirebirdConnection &operator=(const FirebirdConnection &) = delete;

    // Opens the connection; throws DatabaseError with the engine's reason on failure, and
    // within seconds when another process holds the database locked (see AttachProbe).
    void open();
    bool isOpen() const;
    QSqlDatabase database() const;
    QString name() const { return m_name; }
    const DatabaseLocation &location() const { return m_location; }

private:
    QString m_name;
    DatabaseLocation m_location;
    Credentials m_credentials;
    std::unique_ptr<ServerAnswerWatch> m_watch; // while open on a server
};

} // namespace zolt::data
