#pragma once

#include "shell/config/Workspace.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace zolt::pcasp {
class IPCASP;
}

namespace zolt::sagres {

// Where a generation run reads and writes, and the settings it follows. The window and the
// command-line tool build it from the configuration; tests point it at temporary folders.
struct GenerationEnvironment
{
    QSqlDatabase database;     // the year's suite database, open
    QString exerciseYear;      // CADCLI.MEXER
    QString programFolder;     // LOG_ERROS.XML
    QString dataFolder;        // path code "D": TCEPIPARAM.ini
    QString courtTablesFolder; // path code "TD": the court's table files
    QString namespaceBase = QStringLiteral("http://www.tce.pi.gov.br");
    QString designTimeUser;    // empty: nobody
    QString diagnosticsFolder; // the design-time user's trace
    // The accounting-plan engine: the account-detail fragments of the accounting entries.
    // Without it a month with entries fails with a message.
    std::shared_ptr<const pcasp::IPCASP> PCASP_OBJ;
    int lockTimeoutSeconds = 5; // how long a write waits for a row another user holds
    // Opens a connection of its own to the same suite database (for work on another thread).
    // Empty when the environment was not made from a workspace.
    config::Workspace::SuiteOpener openSuiteDatabase;

    // Folders from the workspace's path codes, its implementation settings and its way of
    // opening the suite database. Throws config::ConfigError when a path code cannot be
    // resolved.
    static GenerationEnvironment fromWorkspace(const config::Workspace &workspace,
                                               QSqlDatabase database, const QString &exerciseYear);
};

} // namespace zolt::sagres
