#include "cli/SuiteDatabase.h"

#include "cli/ExitCode.h"
#include "data/DatabaseError.h"
#include "shell/config/ConfigError.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/DatabaseFileTest.h"
#include "shell/config/ImplementationSettings.h"
#include "shell/config/PathResolver.h"

#include <QDir>

namespace zolt::cli {

std::unique_ptr<data::FirebirdConnection> openSuiteDatabase(QTextStream &err)
{
    const config::ConfigLocator::Location ini =
        config::ConfigLocator::locate(QStringLiteral("ZOLT.INI"));
    if (ini.filePath.isEmpty()) {
        err << QStringLiteral("Arquivo ZOLT.INI não encontrado em %1 (defina ZOLT_HOME).")
                   .arg(QDir::toNativeSeparators(ini.folder))
            << Qt::endl;
        return nullptr;
    }
    const config::PathResolver resolver = config::PathResolver::fromZoltIni();
    const QString file = QStringLiteral("ZOLT") + resolver.keys().ano + QStringLiteral(".FDB");
    auto connection = std::make_unique<data::FirebirdConnection>(
        config::DatabaseFileTest::location(resolver, file, QStringLiteral("B")),
        config::ImplementationSettings::load().databaseAccount);
    connection->open();
    return connection;
}

int reportingWorkspaceFailures(QTextStream &err, const std::function<int()> &command)
{
    try {
        return command();
    } catch (const data::DatabaseError &error) {
        err << error.message() << Qt::endl;
    } catch (const config::ConfigError &error) {
        err << error.message() << Qt::endl;
    }
    return ExitCode::Failure;
}

} // namespace zolt::cli
