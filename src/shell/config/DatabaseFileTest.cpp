#include "shell/config/DatabaseFileTest.h"

#include "data/DatabaseError.h"
#include "data/DatabaseLockedError.h"
#include "data/FirebirdConnection.h"
#include "shell/config/ConfigLog.h"
#include "shell/config/NativePath.h"
#include "shell/config/Workspace.h"

namespace zolt::config {

data::DatabaseLocation DatabaseFileTest::location(const PathResolver &resolver,
                                                  const QString &fileName, const QString &code)
{
    QString serverCode = code;
    const qsizetype d = serverCode.indexOf(QLatin1Char('D'), 0, Qt::CaseInsensitive);
    if (d >= 0)
        serverCode[d] = QLatin1Char('B');
    const data::DatabaseLocation parsed(resolver.resolve(serverCode) + fileName);
    if (parsed.isServer())
        return parsed;
    return data::DatabaseLocation::embedded(nativePath(parsed.filePath()));
}

bool DatabaseFileTest::opens(const data::DatabaseLocation &location,
                             const data::Credentials &credentials)
{
    try {
        data::FirebirdConnection connection(location, credentials);
        connection.open();
        connection.database().close();
        return true;
    } catch (const data::DatabaseLockedError &) {
        throw; // there, but held by another process: the user must read why
    } catch (const data::DatabaseError &error) {
        qCInfo(lcConfig, "database does not open: %s", qUtf8Printable(error.message()));
        return false;
    }
}

bool DatabaseFileTest::TESTA_BANCO(const QString &fileName, const QString &code)
{
    // The DLL key of ZOLT.INI names the client library on the original platform; here the
    // Firebird driver brings its own client library, so the key has nothing to choose.
    const Workspace workspace = Workspace::load();
    return opens(location(workspace.paths(), fileName, code), workspace.settings().databaseAccount);
}

} // namespace zolt::config
