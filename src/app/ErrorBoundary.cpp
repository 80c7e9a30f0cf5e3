#include "app/ErrorBoundary.h"

#include "app/AppLog.h"
#include "shell/AppError.h"
#include "shell/TfrmAppException.h"

#include <QCoreApplication>

namespace zolt::app {

namespace {
shell::TfrmAppException *g_handler = nullptr;
} // namespace

void ErrorBoundary::install(shell::TfrmAppException *handler)
{
    g_handler = handler;
}

shell::TfrmAppException *ErrorBoundary::handler()
{
    return g_handler;
}

bool ErrorBoundary::run(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (...) {
        report(std::current_exception());
    }
    return false;
}

void ErrorBoundary::report(const std::exception_ptr &error)
{
    if (!error)
        return;
    const shell::AppError sorted = shell::AppError::fromException(error);
    shell::HandlerOutcome outcome = sorted.kind == shell::ErrorKind::EndProgram
                                        ? shell::HandlerOutcome::EndProgram
                                        : shell::HandlerOutcome::Continue;
    if (g_handler)
        outcome = g_handler->handle(sorted);
    else
        qCCritical(lcApp, "Erro não tratado: %s", qUtf8Printable(sorted.message));
    // Ending here stops every running event loop once control is back in it; the program then
    // leaves through main as on a normal close, so windows and connections are released.
    if (outcome == shell::HandlerOutcome::EndProgram)
        QCoreApplication::exit(kEndedAfterDeadlock);
}

} // namespace zolt::app
