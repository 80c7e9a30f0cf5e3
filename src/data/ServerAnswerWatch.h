#pragma once

#include "data/Credentials.h"
#include "data/DatabaseLocation.h"

#include <QString>

#include <memory>
#include <thread>

#include <ibase.h>

namespace zolt::data {

// A Firebird server that stops answering (its process stopped or wedged, its machine gone from
// the network without closing the connection) would keep a statement of ours waiting for ever:
// the engine's own cancel is a request to that server, which never reads it. While a connection
// to a server is open, this watch asks the server for a trifle (on an attachment of its own)
// every second; when no answer came for limitSeconds(), it closes the connection's side of the
// network link. The statement that waited then fails at once, and its error says that the
// server does not answer (noAnswerText()) instead of the engine's words. The server rolls back
// what the closed connection had not committed.
//
// A connection of the embedded engine needs no watch: there is no server to lose.
class ServerAnswerWatch
{
public:
    ServerAnswerWatch(const DatabaseLocation &location, const Credentials &credentials,
                      isc_db_handle watched);
    // Stops watching; never waits for a call that the server does not answer.
    ~ServerAnswerWatch();
    ServerAnswerWatch(const ServerAnswerWatch &) = delete;
    ServerAnswerWatch &operator=(const ServerAnswerWatch &) = delete;

    // The server gave no answer within the limit and the connection was closed.
    bool gaveUp() const;

    // The process-wide limit in seconds ("[Banco] EsperaServidor", 30 by default; 1 to 600).
    static int limitSeconds();
    static void setLimitSeconds(int seconds);

    // The message that replaces the engine's error once a watch gave up on a server, for an
    // engine text that tells of a connection broken on our side; empty otherwise.
    static QString explain(const QString &engineText);
    static QString noAnswerText(const QString &server, int seconds);

private:
    struct Shared;
    static void probe(const std::shared_ptr<Shared> &shared);
    void judge();

    std::shared_ptr<Shared> m_shared;
    isc_db_handle m_watched;
    std::thread m_judge;
};

} // namespace zolt::data
