#pragma once

#include <QLoggingCategory>

namespace zolt::cli {

// Log category of the command-line tool ("zolt.cli").
Q_DECLARE_LOGGING_CATEGORY(lcCli)

} // namespace zolt::cli
