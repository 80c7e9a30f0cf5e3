#include "sagres/GenerationEnvironment.h"

#include "shell/config/ConfigLocator.h"
#include "shell/config/ImplementationSettings.h"
#include "shell/config/NativePath.h"
#include "shell/config/PathCodes.h"

namespace zolt::sagres {

GenerationEnvironment GenerationEnvironment::fromConfiguration(QSqlDatabase database,
                                                               const QString &exerciseYear)
{
    const config::ImplementationSettings settings = config::ImplementationSettings::load();
    GenerationEnvironment env;
    env.database = std::move(database);
    env.exerciseYear = exerciseYear;
    env.programFolder = config::ConfigLocator::programFolder();
    env.dataFolder = config::nativePath(config::DEVOLVE_CAMINHO(QStringLiteral("D")));
    env.courtTablesFolder = config::nativePath(config::DEVOLVE_CAMINHO(QStringLiteral("TD")));
    env.namespaceBase = settings.courtNamespaceBase;
    env.designTimeUser = settings.designTimeUser;
    env.diagnosticsFolder = settings.diagnosticsFolder;
    env.lockTimeoutSeconds = settings.lockTimeoutSeconds;
    return env;
}

} // namespace zolt::sagres
