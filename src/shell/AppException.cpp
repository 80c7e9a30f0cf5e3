/*
 * Builds the exceptions the handler sorts by kind. Each one stores an AppError and passes the
 * message to std::runtime_error as well, so what() carries it as a std::string.
 */
#include "shell/AppException.h"

#include "shell/FirebirdErrorText.h"

#include <QSqlError>

namespace zolt::shell {

AppException::AppException(ErrorKind kind, const QString &message, long long firebirdCode)
    : std::runtime_error(message.toStdString()), m_error{kind, message, firebirdCode}
{
}

AppException AppException::abort()
{
    return AppException(ErrorKind::Abort, QString());
}

AppException AppException::endProgram()
{
    return AppException(ErrorKind::EndProgram, QString());
}

AppException AppException::fromSqlError(const QSqlError &error)
{
    // The driver error is first turned into engine text, then sorted by that text into kind,
    // message and Firebird code.
    const AppError sorted = FirebirdErrorText::classify(FirebirdErrorText::fromSqlError(error));
    return AppException(sorted.kind, sorted.message, sorted.firebirdCode);
}

} // namespace zolt::shell
