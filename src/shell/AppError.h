#pragma once

#include <QString>
#include <exception>

namespace zolt::shell {

// What kind of failure reached the exception handler; each kind has its own way of being shown.
enum class ErrorKind {
    // The Firebird client library reported a status code (firebirdCode). Only the codes the
    // handler knows are shown; the others are dropped on purpose.
    FirebirdClient,
    // The data-access and dataset layer: a missing field, a closed dataset, a lost connection.
    DatabaseLayer,
    // A text or number that does not convert (an invalid date, a non-numeric year).
    Conversion,
    // Invalid memory use inside the program: never shown to the user.
    MemoryAccess,
    // "Cancelar": the action stops and nothing is shown.
    Abort,
    // The database reported a deadlock: the user was told, the program ends after the event.
    EndProgram,
    // A database the program cannot work without is gone (its file test failed when a
    // connection was prepared again): the message is shown, then the program ends.
    FatalDatabase,
    // Anything else: a file or folder that fails, a database statement the driver refused.
    Other,
};

// One uncaught error as the handler sees it.
struct AppError
{
    ErrorKind kind = ErrorKind::Other;
    QString message;
    long long firebirdCode = 0;

    // Sorts a caught exception into a kind: our own AppException keeps its kind, the conversion
    // errors of the helpers and of the configuration are conversions, any other std::exception
    // keeps its (UTF-8) message, and an exception of unknown type has no message.
    static AppError fromException(const std::exception_ptr &error);
};

} // namespace zolt::shell
