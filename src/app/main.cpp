#include "data/FirebirdEnvironment.h"
#include "app/QtPrompter.h"
#include "app/StartupSequence.h"
#include "app/ZoltApplication.h"

int main(int argc, char **argv)
{
    zolt::data::FirebirdEnvironment::prepare();
    zolt::app::ZoltApplication app(argc, argv);
    zolt::app::QtPrompter prompter;
    zolt::app::StartupSequence startup(&app, prompter);
    switch (startup.start(QCoreApplication::arguments().mid(1))) {
    case zolt::app::StartupSequence::Outcome::Running:
        return app.exec();
    case zolt::app::StartupSequence::Outcome::Refused:
        return 2;
    case zolt::app::StartupSequence::Outcome::DatabaseMissing:
        return 1;
    }
    return 1;
}
