#include "app/DesktopProgram.h"

#include "app/QtLanguage.h"
#include "app/QtPrompter.h"
#include "app/StartupSequence.h"
#include "app/ZoltApplication.h"
#include "data/AttachProbe.h"
#include "data/FirebirdEnvironment.h"
#include "data/TerminationRequest.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace zolt::app {

namespace {

// When the system ends the session the windows have closed as "Sair" closes them, so what they
// wrote is committed. The engine's own clean-up at the last detach may then wait many seconds
// for its background work, longer than the system waits before killing the program: it is left
// to the next attach, which finds the database as after a power cut, a case the engine is made
// for.
int endedBySystem(int code)
{
    if (!data::TerminationRequest::requested())
        return code;
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

} // namespace

int DesktopProgram::run(int argc, char **argv, const Started &started)
{
    data::FirebirdEnvironment::prepare();
    data::TerminationRequest::install();
    ZoltApplication app(argc, argv);
    QtLanguage::install(app);
    QApplication::setWindowIcon(QtLanguage::programIcon());
    QtPrompter prompter;
    // The system asks the program to end (logout, kill): close the windows as "Sair" would,
    // which cancels a running delivery first. Watched from the start, so that a message of the
    // start-up (a database that does not open) does not keep the program alive either: quit()
    // ends every event loop, a message box's too.
    QTimer termination;
    QObject::connect(&termination, &QTimer::timeout, &app, [] {
        if (data::TerminationRequest::requested()) {
            QApplication::closeAllWindows();
            QApplication::quit();
        }
    });
    termination.start(250);
    StartupSequence startup(&app, prompter);
    switch (startup.start(QCoreApplication::arguments().mid(1))) {
    case StartupSequence::Outcome::Running:
        if (data::TerminationRequest::requested())
            return data::AttachProbe::exitCode(130);
        if (started)
            started(*startup.mainWindow());
        return endedBySystem(data::AttachProbe::exitCode(app.exec()));
    case StartupSequence::Outcome::Refused:
        return 2;
    case StartupSequence::Outcome::DatabaseMissing:
        return data::AttachProbe::exitCode(1);
    }
    return data::AttachProbe::exitCode(1);
}

} // namespace zolt::app
