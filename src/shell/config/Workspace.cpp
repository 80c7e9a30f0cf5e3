/*
 * Builds the workspace from ZOLT.INI and the implementation settings, then puts require() in front
 * of every folder and database access. load() locates and reads the file, and PathResolver turns
 * its keys into paths. folder(), suiteDatabase() and planDatabase() each check problem() first, so
 * an unusable configuration raises ConfigError before any path is resolved or any folder is
 * created. openSuiteDatabase() combines the suite location with the settings' database account.
 */
#include "shell/config/Workspace.h"

#include "shell/config/ConfigError.h"
#include "shell/config/DatabaseFileTest.h"
#include "shell/config/NativePath.h"

#include <QDir>

namespace zolt::config {

Workspace Workspace::load()
{
    const ConfigLocator::Location where = ConfigLocator::locate(QStringLiteral("ZOLT.INI"));
    const IniFile ini = IniFile::load(where.filePath);
    // An empty filePath means ZOLT.INI was not found, so Missing is recorded whatever loading an
    // empty path reports.
    return Workspace(where, where.filePath.isEmpty() ? IniFile::Status::Missing : ini.status(),
                     PathResolver::readKeys(ini), ImplementationSettings::load());
}

Workspace::Workspace(ConfigLocator::Location zoltIni, IniFile::Status zoltIniStatus,
                     PathResolver::Keys keys, ImplementationSettings settings)
    : m_zoltIni(std::move(zoltIni)), m_zoltIniStatus(zoltIniStatus), m_paths(std::move(keys)),
      m_settings(std::move(settings))
{
}

QString Workspace::problem() const
{
    switch (m_zoltIniStatus) {
    case IniFile::Status::Missing:
        return QStringLiteral("Arquivo ZOLT.INI não encontrado em %1 (defina ZOLT_HOME).")
            .arg(QDir::toNativeSeparators(m_zoltIni.folder));
    case IniFile::Status::Unreadable:
        return QStringLiteral("Não foi possível ler o arquivo de configuração %1")
            .arg(QDir::toNativeSeparators(m_zoltIni.filePath));
    case IniFile::Status::Loaded:
        break;
    }
    // Only a file that loaded goes on to the key checks.
    return PathResolver::baseProblem(m_paths.keys());
}

void Workspace::require() const
{
    if (const QString why = problem(); !why.isEmpty())
        throw ConfigError(why);
}

Workspace::EngineMode Workspace::engineMode() const
{
    return m_paths.serverMode() ? EngineMode::Server : EngineMode::Embedded;
}

QString Workspace::folder(const QString &code) const
{
    // The code is resolved and converted only after the check, so an unusable workspace creates no
    // folder.
    require();
    return nativePath(m_paths.resolve(code));
}

QString Workspace::suiteFileName(const QString &year)
{
    return QStringLiteral("ZOLT%1.FDB").arg(year);
}

data::DatabaseLocation Workspace::suiteDatabase() const
{
    require();
    return DatabaseFileTest::location(m_paths, suiteFileName(year()), QStringLiteral("B"));
}

data::DatabaseLocation Workspace::planDatabase() const
{
    require();
    return DatabaseFileTest::location(m_paths, planFileName(), QStringLiteral("TB"));
}

std::unique_ptr<data::FirebirdConnection> Workspace::openSuiteDatabase() const
{
    auto connection =
        std::make_unique<data::FirebirdConnection>(suiteDatabase(), m_settings.databaseAccount);
    connection->open();
    return connection;
}

Workspace::SuiteOpener Workspace::suiteOpener() const
{
    // The workspace is captured by value, so the function stays valid after this object is gone.
    return [workspace = *this] { return workspace.openSuiteDatabase(); };
}

} // namespace zolt::config
