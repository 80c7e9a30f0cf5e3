#pragma once

#include "shell/AppError.h"

#include <QString>
#include <stdexcept>

class QSqlError;

namespace zolt::shell {

// An error our own code raises for the exception handler, carrying the kind that decides how it
// is shown. Catch it at the action boundary or let it reach the event loop's edge.
class AppException : public std::runtime_error
{
public:
    AppException(ErrorKind kind, const QString &message, long long firebirdCode = 0);

    // "Cancelar" pressed: the action stops without a message.
    static AppException abort();
    // The database deadlocked and the user has been told: end the program.
    static AppException endProgram();
    // A statement the Firebird driver refused, sorted by its engine text (see FirebirdErrorText).
    static AppException fromSqlError(const QSqlError &error);

    ErrorKind kind() const { return m_error.kind; }
    QString message() const { return m_error.message; }
    long long firebirdCode() const { return m_error.firebirdCode; }
    const AppError &error() const { return m_error; }

private:
    AppError m_error;
};

} // namespace zolt::shell
