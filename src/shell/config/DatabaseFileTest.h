#pragma once

#include "data/Credentials.h"
#include "data/DatabaseLocation.h"
#include "shell/config/PathResolver.h"

#include <QString>

namespace zolt::config {

// The database-file test that start-up runs before each connection is opened: can a database
// file of the given name, in the folder of the given path code, be opened with the suite's
// database account? No message is shown here; the caller decides what a failure means.
class DatabaseFileTest
{
public:
    // Where the test looks: the code's first "D" becomes "B" (the workstation's view of a folder
    // turns into the server's view of the same folder, "D" -> "B", "TD" -> "TB"), the folder of
    // that code plus fileName. A path on this machine is made native; a server-qualified one
    // ("host:path") is left as the server must see it. Throws what the path code throws.
    static data::DatabaseLocation location(const PathResolver &resolver, const QString &fileName,
                                           const QString &code);

    // Opens and closes a throw-away connection. Throws only DatabaseLockedError: a database
    // that another process holds is there, and the user must read why it does not open.
    static bool opens(const data::DatabaseLocation &location, const data::Credentials &credentials);

    // TESTA_BANCO, on ZOLT.INI and the implementation settings as they are on disk now. A
    // database that does not open gives false; an error of the path code itself (ConfigError)
    // reaches the caller like any other path-code error.
    static bool TESTA_BANCO(const QString &fileName, const QString &code);
};

} // namespace zolt::config
