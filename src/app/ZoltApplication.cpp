#include "app/ZoltApplication.h"

#include "shell/TfrmAppException.h"

#include <QtGlobal>

namespace zolt::app {

ZoltApplication::ZoltApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ZoltApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        route(std::current_exception());
    }
    return false;
}

void ZoltApplication::route(const std::exception_ptr &error)
{
    const shell::AppError sorted = shell::AppError::fromException(error);
    shell::HandlerOutcome outcome = sorted.kind == shell::ErrorKind::EndProgram
                                        ? shell::HandlerOutcome::EndProgram
                                        : shell::HandlerOutcome::Continue;
    if (m_handler)
        outcome = m_handler->handle(sorted);
    else
        qCritical("Erro não tratado: %s", qUtf8Printable(sorted.message));
    // Ending here stops every running event loop once control is back in it; the program then
    // leaves through main as on a normal close, so windows and connections are released.
    if (outcome == shell::HandlerOutcome::EndProgram)
        exit(kEndedAfterDeadlock);
}

} // namespace zolt::app
