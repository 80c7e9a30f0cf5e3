#pragma once

#include <QString>

namespace zolt::data {

// How this process's embedded Firebird engine runs. The suite's databases are shared: the
// suite's main module, this program and its command-line tool may have the same database open
// at once. Firebird's default (single-process "Super") mode locks a database file to one
// process, so every process of ours runs the embedded engine in SuperClassic mode, which
// shares files through the common lock folder. The engine reads its mode from the firebird.conf
// of its root folder; we point it (environment variable FIREBIRD) at a private root made of
// the installed engine's files and a firebird.conf of ours. Bare file paths go to the embedded
// engine only, so a missing file is not tried again through a local server.
//
// Call prepare() once at the start of main(), before the first database call. A FIREBIRD set
// by the user is left alone; on Windows the engine's firebird.conf ships beside the program.
class FirebirdEnvironment
{
public:
    // Returns the root folder in use, or an empty text when the installed engine's root was
    // not found (the engine then runs with its own settings).
    static QString prepare();

    // The settings our firebird.conf adds to the installed one.
    static QString settings();
};

} // namespace zolt::data
