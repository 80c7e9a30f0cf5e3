#pragma once

#include "data/FirebirdConnection.h"

#include <QTextStream>
#include <functional>
#include <memory>

namespace zolt::cli {

// The suite database of ZOLT.INI's year, as the commands that read the workspace open it.
// Null (with the reason written to err) when there is no ZOLT.INI. Throws data::DatabaseError
// and config::ConfigError like the connection and the configuration do.
std::unique_ptr<data::FirebirdConnection> openSuiteDatabase(QTextStream &err);

// Runs a command that reads the workspace: a database or configuration failure is written to
// err and ends it with ExitCode::Failure; otherwise the command's own exit code.
int reportingWorkspaceFailures(QTextStream &err, const std::function<int()> &command);

} // namespace zolt::cli
