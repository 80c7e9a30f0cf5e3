#pragma once

#include "shell/config/IniFile.h"

#include <QString>

namespace zolt::config {

// Finds the folder in which the suite's configuration file is opened: the program folder, or,
// on a terminal server (TERMINAL_SERVICES=S in the program folder's copy), a per-user copy that
// is made once from the program folder's file and used from then on.
class ConfigLocator
{
public:
    struct Location
    {
        QString folder;        // where to open the file, ending with a separator
        QString filePath;      // the file found there (name compared without case); empty if none
        bool perUser = false;  // folder is the per-user folder
        QString programFolder; // for reports
        QString perUserFolder; // empty when this platform offers none
    };

    // ZOLT_HOME when set, else the executable's folder; absolute, ending with a separator.
    static QString programFolder();

    // APPDATA + "Marovent" + "ZOLT_8", separated with "/" when APPDATA contains one and with "\"
    // otherwise. Without APPDATA (the usual case off Windows) the platform's own per-user data
    // folder (XDG_DATA_HOME, ~/.local/share ...) takes its place, so terminal-server mode works
    // here too. Empty when neither exists. Native form, ending with a separator.
    static QString perUserFolder();

    static Location locate(const QString &fileName);

    // The folder (ending with a separator) in which fileName is to be opened.
    static QString LOCALIZA_INI(const QString &fileName) { return locate(fileName).folder; }

    // The suite's ZOLT.INI as it is on disk now, opened in the folder LOCALIZA_INI gives.
    static IniFile readZoltIni();

private:
    static bool perUserModeOn(const QString &programFolder);
    static bool preparePerUserCopy(const QString &programFolder, const QString &perUserFolder,
                                   const QString &fileName);
};

} // namespace zolt::config
