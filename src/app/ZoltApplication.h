#pragma once

#include <QApplication>
#include <exception>

namespace zolt::shell {
class TfrmAppException;
}

namespace zolt::app {

// The desktop program's application object. Qt has no handler for errors nobody caught, and an
// exception must never cross Qt's own code, so every event is delivered inside a try block here:
// whatever escapes an event handler, slot or timer is caught at this one edge and handed to the
// exception handler, which shows at most one message; the program then goes on with the next
// event. After a deadlock the handler asks for the end, and the event loop stops.
class ZoltApplication : public QApplication
{
public:
    // Exit code of a program ended because the database deadlocked.
    static constexpr int kEndedAfterDeadlock = 1;

    ZoltApplication(int &argc, char **argv);

    // Installs the handler (not owned; it must outlive the event loop). Until one is installed,
    // an uncaught error is only written to the log.
    void setExceptionHandler(shell::TfrmAppException *handler) { m_handler = handler; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void route(const std::exception_ptr &error);

    shell::TfrmAppException *m_handler = nullptr;
};

} // namespace zolt::app
