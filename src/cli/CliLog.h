#pragma once

#include <QLoggingCategory>

namespace zolt::cli {

// Log category of the command-line tool ("zolt.cli").
Q_DECLARE_LOGGING_CATEGORY(lcCli)

// The tool's standard error is the user's: the program's log lines (every category, and Qt's
// own warnings) reach it only when asked for, with -v (--verbose) or QT_LOGGING_RULES.
class CliLog
{
public:
    static void install();
    static void setVerbose(bool verbose);
    static bool verbose();
};

} // namespace zolt::cli
