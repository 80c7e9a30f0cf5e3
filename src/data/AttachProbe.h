#pragma once

#include "data/Credentials.h"
#include "data/DatabaseLocation.h"

#include <QString>

namespace zolt::data {

// Makes sure that attaching to a database cannot wait forever. The engine waits without limit
// for a lock that another process holds: a process stopped or wedged while it had the database
// open, or an engine instance that shares the lock folder and no longer answers. Before the
// connection proper is opened, a trial attach runs on a thread of its own; when it has not
// finished within the limit the caller gets a DatabaseError that says what to do, instead of a
// program that hangs. The thread left waiting ends with the process (see exitCode()).
//
// A database opened by an engine instance of another kind (a server in Super mode, or one with
// another lock folder) is refused by the engine at once; lockMessage() turns that refusal into
// the same clear text.
class AttachProbe
{
public:
    // Seconds a trial attach may take: ZOLT_LOCK_WAIT_SECONDS when set (1 to 600), else 15.
    static int limitSeconds();

    // Throws DatabaseLockedError when the trial attach is still waiting after limitSeconds().
    // Any other outcome (success or an error of its own) returns: opening the connection
    // reports such errors with the engine's text.
    static void ensureNotBlocked(const DatabaseLocation &location, const Credentials &credentials);

    // The user's message for a database that another engine instance holds (or "" when the
    // engine's error text is not about that).
    static QString lockMessage(const DatabaseLocation &location, const QString &engineText);

    // A call of another watch that stays inside the engine for good (see exitCode()).
    static void noteAbandonedCall();

    // True once a trial attach was given up: its thread still waits inside the engine, and the
    // engine's own clean-up at exit would wait for it too.
    static bool attachAbandoned();

    // For the end of main(): returns `code`, or, after an abandoned attach, flushes the standard
    // streams and ends the process at once with `code` (normal exit would hang in the engine).
    static int exitCode(int code);

    // The message for a trial attach that did not finish within `seconds`.
    static QString blockedMessage(const DatabaseLocation &location, int seconds);
};

} // namespace zolt::data
