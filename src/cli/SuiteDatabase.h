#pragma once

#include "shell/config/Workspace.h"

#include <QTextStream>
#include <functional>

namespace zolt::cli {

// The edge of a command that works in the installation: reads the workspace once (ZOLT.INI and
// the implementation settings), refuses an unusable one with its message, applies the settings'
// lock-wait limit and runs the command with it. A database or configuration failure is written
// to err and ends the command with ExitCode::Failure; otherwise the command's own exit code.
int inWorkspace(QTextStream &err, const std::function<int(const config::Workspace &)> &command);

} // namespace zolt::cli
