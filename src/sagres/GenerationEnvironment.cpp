/*
 * Copies a workspace's folders and settings into a GenerationEnvironment, alongside the open
 * database and year the caller passes.
 */
#include "sagres/GenerationEnvironment.h"

namespace zolt::sagres {

GenerationEnvironment GenerationEnvironment::fromWorkspace(const config::Workspace &workspace,
                                                           QSqlDatabase database,
                                                           const QString &exerciseYear)
{
    const config::ImplementationSettings &settings = workspace.settings();
    GenerationEnvironment env;
    env.database = std::move(database);
    env.exerciseYear = exerciseYear;
    env.programFolder = workspace.programFolder();
    // The data and court-table folders come from the path codes "D" and "TD". PCASP_OBJ is not set
    // here and stays empty.
    env.dataFolder = workspace.folder(QStringLiteral("D"));
    env.courtTablesFolder = workspace.folder(QStringLiteral("TD"));
    env.namespaceBase = settings.courtNamespaceBase;
    env.designTimeUser = settings.designTimeUser;
    env.diagnosticsFolder = settings.diagnosticsFolder;
    env.lockTimeoutSeconds = settings.lockTimeoutSeconds;
    env.openSuiteDatabase = workspace.suiteOpener();
    return env;
}

} // namespace zolt::sagres
