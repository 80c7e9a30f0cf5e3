#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace zolt::cli {

// Exit codes of zolt-tcepi-cli, stable for scripts that automate deliveries.
enum ExitCode : int {
    Ok = 0,                  // done; for generate: generated correctly
    GeneratedWithErrors = 1, // documents written, error log has entries
    NothingToExport = 2,     // the period has nothing to deliver
    StoppedByCheck = 3,      // a consistency check stopped the run
    BadUsage = 64,           // unknown command, missing or invalid option
    Failure = 70,            // anything else went wrong (database, file system ...)
    Interrupted = 130,       // Ctrl+C or the system's request to end, before the work was done
};

// Every exit code with its meaning, in the order shown by --help; the one place they are
// described.
const QList<std::pair<int, QString>> &exitCodeTable();
// The table as --help prints it, heading included.
QString exitCodeHelp();

} // namespace zolt::cli
