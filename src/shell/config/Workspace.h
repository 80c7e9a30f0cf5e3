#pragma once

#include "data/DatabaseLocation.h"
#include "data/FirebirdConnection.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/ImplementationSettings.h"
#include "shell/config/IniFile.h"
#include "shell/config/PathResolver.h"

#include <QString>
#include <functional>
#include <memory>

namespace zolt::config {

// The installation a program works in, read once where the program starts (the desktop
// start-up, each command of the command-line tool) and handed down from there: ZOLT.INI (where
// it was found and its path keys), the implementation settings of the program folder, the
// locations of the year's suite database and of the accounting-plan database, and whether the
// databases are reached through a server.
//
// Nothing below the program's edge reads the configuration files itself. An edit of ZOLT.INI
// counts from the next start of the program or the next command.
//
// A workspace whose paths would land relative to the working directory (no ZOLT.INI, a missing
// or relative Caminho_Base_Dados, in server mode a missing or relative Diretorio_Servidor) is
// unusable: problem() says why, and everything that would open a database or touch a folder
// throws ConfigError with that message instead.
class Workspace
{
public:
    enum class EngineMode {
        Embedded, // local mode: the database files are opened by this process
        Server,   // ZOLT.INI names a Servidor: the databases are reached through it
    };

    // Opens the year's suite database; the returned connection is open and belongs to the
    // calling thread. Throws ConfigError (unusable workspace) or data::DatabaseError.
    using SuiteOpener = std::function<std::unique_ptr<data::FirebirdConnection>()>;

    // ZOLT.INI where LOCALIZA_INI finds it, and the settings file of the program folder, as
    // they are on disk now.
    static Workspace load();

    Workspace(ConfigLocator::Location zoltIni, IniFile::Status zoltIniStatus,
              PathResolver::Keys keys, ImplementationSettings settings);

    // Why nothing may be opened or created from this workspace, in Portuguese for the user;
    // empty when it is usable.
    QString problem() const;
    // Throws ConfigError with problem() unless the workspace is usable.
    void require() const;

    const ConfigLocator::Location &zoltIni() const { return m_zoltIni; }
    IniFile::Status zoltIniStatus() const { return m_zoltIniStatus; }
    const ImplementationSettings &settings() const { return m_settings; }
    const PathResolver &paths() const { return m_paths; }
    EngineMode engineMode() const;
    // Ano of ZOLT.INI: the year of the suite database's name.
    QString year() const { return m_paths.keys().ano; }
    QString programFolder() const { return m_zoltIni.programFolder; }

    // The folder of a path code as a path of this machine (created when the code creates it).
    // Throws ConfigError.
    QString folder(const QString &code) const;

    // "ZOLT" + year + ".FDB" in the folder of path code "B". Throws ConfigError.
    data::DatabaseLocation suiteDatabase() const;
    // "TCE_PCASP.FDB" in the folder of path code "TB". Throws ConfigError.
    data::DatabaseLocation planDatabase() const;

    // The one way the suite database is opened, by the desktop start-up, its reconnection and
    // every command: refuses an unusable workspace, then opens suiteDatabase() with the
    // settings' database account.
    std::unique_ptr<data::FirebirdConnection> openSuiteDatabase() const;
    // openSuiteDatabase() as a function to call later, for instance on another thread. It
    // holds a copy of the workspace.
    SuiteOpener suiteOpener() const;

    static QString suiteFileName(const QString &year);
    static QString planFileName() { return QStringLiteral("TCE_PCASP.FDB"); }

private:
    ConfigLocator::Location m_zoltIni;
    IniFile::Status m_zoltIniStatus;
    PathResolver m_paths;
    ImplementationSettings m_settings;
};

} // namespace zolt::config
