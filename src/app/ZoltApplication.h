#pragma once

#include <QApplication>
#include <exception>

namespace zolt::shell {
class TfrmAppException;
}

namespace zolt::app {

// The desktop program's application object. Failures are handed to the exception window by
// ErrorBoundary, inside the slot, menu action or window factory where they happen: an exception
// must never cross Qt's own code. What slips past a boundary anyway (a fault of ours) is caught
// here and written to the log; only a deadlock's end still ends the event loop.
class ZoltApplication : public QApplication
{
public:
    // Exit code of a program ended because the database deadlocked.
    static constexpr int kEndedAfterDeadlock = 1;

    ZoltApplication(int &argc, char **argv);

    // Installs the handler in ErrorBoundary (not owned; it must outlive the event loop).
    // Until one is installed, failures are only written to the log.
    void setExceptionHandler(shell::TfrmAppException *handler);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void logEscaped(const std::exception_ptr &error, QObject *receiver);
};

} // namespace zolt::app
