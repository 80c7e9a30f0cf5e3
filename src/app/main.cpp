#include "app/QtLanguage.h"
#include "app/QtPrompter.h"
#include "app/StartupSequence.h"
#include "app/ZoltApplication.h"
#include "data/AttachProbe.h"
#include "data/FirebirdEnvironment.h"
#include "data/TerminationRequest.h"

#include <QTimer>

int main(int argc, char **argv)
{
    zolt::data::FirebirdEnvironment::prepare();
    zolt::data::TerminationRequest::install();
    zolt::app::ZoltApplication app(argc, argv);
    zolt::app::QtLanguage::install(app);
    QApplication::setWindowIcon(zolt::app::QtLanguage::programIcon());
    zolt::app::QtPrompter prompter;
    // The system asks the program to end (logout, kill): close the windows as "Sair" would,
    // which cancels a running delivery first. Watched from the start, so that a message of the
    // start-up (a database that does not open) does not keep the program alive either: quit()
    // ends every event loop, a message box's too.
    QTimer termination;
    QObject::connect(&termination, &QTimer::timeout, &app, [] {
        if (zolt::data::TerminationRequest::requested()) {
            QApplication::closeAllWindows();
            QApplication::quit();
        }
    });
    termination.start(250);
    zolt::app::StartupSequence startup(&app, prompter);
    switch (startup.start(QCoreApplication::arguments().mid(1))) {
    case zolt::app::StartupSequence::Outcome::Running:
        if (zolt::data::TerminationRequest::requested())
            return zolt::data::AttachProbe::exitCode(130);
        return zolt::data::AttachProbe::exitCode(app.exec());
    case zolt::app::StartupSequence::Outcome::Refused:
        return 2;
    case zolt::app::StartupSequence::Outcome::DatabaseMissing:
        return zolt::data::AttachProbe::exitCode(1);
    }
    return zolt::data::AttachProbe::exitCode(1);
}
