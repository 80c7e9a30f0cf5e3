#pragma once

namespace zolt::cli {

// Exit codes of zolt-tcepi-cli, stable for scripts that automate deliveries.
enum ExitCode : int {
    Ok = 0,                  // done; for generate: generated correctly
    GeneratedWithErrors = 1, // documents written, error log has entries
    NothingToExport = 2,     // the period has nothing to deliver
    StoppedByCheck = 3,      // a consistency check stopped the run
    BadUsage = 64,           // unknown command, missing or invalid option
    Failure = 70,            // anything else went wrong (database, file system ...)
};

} // namespace zolt::cli
