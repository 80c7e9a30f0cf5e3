#pragma once

#include "shell/Prompter.h"

#include <QString>
#include <functional>

namespace zolt::shell {

// The outside programs the main window only starts: the suite's duplicate-register tool and
// the court's collector. File names and addresses come from the implementation settings.
class ExternalPrograms
{
public:
    struct Settings
    {
        QString programFolder;        // ends with a separator
        QString duplicateToolFile;    // file name of the duplicate-register tool
        QString duplicateToolAddress; // where to download it
        // The collector's file as the collector-path setting resolves it: the saved path while
        // that file exists, else the default.
        QString collectorPath;
    };
    // Starts a program without waiting (EXECUTA_PROGRAMA); returns whether it started.
    using Starter = std::function<bool(const QString &program)>;
    // Opens a file with the desktop's "Open" action, in the file's folder.
    using Opener = std::function<bool(const QString &file)>;

    ExternalPrograms(Settings settings, Prompter &prompter, Starter starter, Opener opener);

    void runDuplicateTool();
    void openCollector();
    static bool EXECUTA_PROGRAMA(const QString &commandLine);

private:
    Settings m_settings;
    Prompter &m_prompter;
    Starter m_starter;
    Opener m_opener;
};

} // namespace zolt::shell
