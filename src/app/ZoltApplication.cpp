/*
 * Catches whatever exception escapes an event handler, logs it with the receiver's class, and ends
 * the event loop only for the EndProgram kind.
 */
#include "app/ZoltApplication.h"

#include "app/AppLog.h"
#include "app/ErrorBoundary.h"
#include "shell/TfrmAppException.h"

#include <QtGlobal>

namespace zolt::app {

// Keeps the deadlock exit code identical in both places that end the program with it.
static_assert(ZoltApplication::kEndedAfterDeadlock == ErrorBoundary::kEndedAfterDeadlock);

ZoltApplication::ZoltApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void ZoltApplication::setExceptionHandler(shell::TfrmAppException *handler)
{
    ErrorBoundary::install(handler);
}

bool ZoltApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        logEscaped(std::current_exception(), receiver);
    }
    // Reached only after a caught exception: the event counts as not handled.
    return false;
}

void ZoltApplication::logEscaped(const std::exception_ptr &error, QObject *receiver)
{
    const shell::AppError sorted = shell::AppError::fromException(error);
    qCCritical(lcApp, "Erro fora de ErrorBoundary (em %s): %s",
               receiver ? receiver->metaObject()->className() : "?",
               qUtf8Printable(sorted.message));
    // QCoreApplication::exit stops the event loop, which then returns this code.
    if (sorted.kind == shell::ErrorKind::EndProgram)
        exit(kEndedAfterDeadlock);
}

} // namespace zolt::app
