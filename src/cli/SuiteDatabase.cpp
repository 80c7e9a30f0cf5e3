#include "cli/SuiteDatabase.h"

#include "cli/ExitCode.h"
#include "data/DatabaseError.h"
#include "data/ServerAnswerWatch.h"
#include "data/WriteWatch.h"
#include "shell/EngineMessages.h"
#include "shell/config/ConfigError.h"

namespace zolt::cli {

int inWorkspace(QTextStream &err, const std::function<int(const config::Workspace &)> &command)
{
    try {
        const config::Workspace workspace = config::Workspace::load();
        // Nothing may be opened or created relative to the working directory.
        workspace.require();
        // A write waits for a row another user holds at most the settings' limit.
        data::WriteWatch::setLimitSeconds(workspace.settings().lockTimeoutSeconds);
        // A server that gives no answer for this long is taken for stopped.
        data::ServerAnswerWatch::setLimitSeconds(workspace.settings().serverWaitSeconds);
        return command(workspace);
    } catch (const data::DatabaseError &error) {
        err << shell::EngineMessages::forUser(error.message()) << Qt::endl;
    } catch (const config::ConfigError &error) {
        err << error.message() << Qt::endl;
    }
    return ExitCode::Failure;
}

} // namespace zolt::cli
