/*
 * Decides the folder in which a configuration file is opened. locate() works out the program
 * folder and the per-user folder, then asks the program folder's ZOLT.INI whether terminal-server
 * mode is on. It switches to the per-user folder only when that folder exists, the mode is on and
 * a per-user copy is there or can be made; in every other case the program folder is used.
 * readZoltIni loads whatever file locate finds.
 */
#include "shell/config/ConfigLocator.h"

#include "shell/config/IniFile.h"
#include "shell/config/NativePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace zolt::config {

namespace {

QString withTrailingSeparator(const QString &folder)
{
    // Empty stays empty, so "no folder" can still be told apart; a folder ending in either
    // separator is returned as is, while "/opt/zolt" becomes "/opt/zolt/".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

QString environment(const char *name)
{
    return qEnvironmentVariable(name);
}

} // namespace

QString ConfigLocator::programFolder()
{
    QString folder = environment("ZOLT_HOME");
    // A variable holding only blanks counts as unset; without a QCoreApplication the current
    // directory takes the place of the executable's folder.
    if (folder.trimmed().isEmpty()) {
        folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                              : QDir::currentPath();
    }
    // QDir makes a relative ZOLT_HOME absolute against the current directory before the separator
    // is added.
    return withTrailingSeparator(nativePath(QDir(nativePath(folder)).absolutePath()));
}

QString ConfigLocator::perUserFolder()
{
    const QString appData = environment("APPDATA");
    if (!appData.trimmed().isEmpty()) {
        // The separator follows APPDATA's own style, so a backslash path gains "\Marovent\ZOLT_8\"
        // and a slash path gains "/Marovent/ZOLT_8/".
        const QString s =
            appData.contains(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral("\\");
        return nativePath(appData + s + QStringLiteral("Marovent") + s + QStringLiteral("ZOLT_8") +
                          s);
    }
    const QString platform = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // With no platform folder either, the empty result makes locate() stay in the program folder.
    if (platform.isEmpty())
        return QString();
    return nativePath(platform + QStringLiteral("/Marovent/ZOLT_8/"));
}

bool ConfigLocator::perUserModeOn(const QString &programFolder)
{
    const IniFile programIni =
        IniFile::load(IniFile::findFile(programFolder, QStringLiteral("ZOLT.INI")));
    // The comparison is case-sensitive, so only "S" after trimming turns the mode on; "s", a
    // missing file or a missing key all read as off.
    return programIni
               .value(QStringLiteral("ZOLT"), QStringLiteral("TERMINAL_SERVICES"),
                      QStringLiteral("N"))
               .trimmed() == QLatin1String("S");
}

// Copies the program folder's file into the per-user folder unless a copy is already there;
// an existing copy is never overwritten, so the user's own edits survive.
bool ConfigLocator::preparePerUserCopy(const QString &programFolder, const QString &perUserFolder,
                                       const QString &fileName)
{
    if (!IniFile::findFile(perUserFolder, fileName).isEmpty())
        return true;
    // mkpath also succeeds when the folder already exists; a failure here, a missing source or a
    // failed copy returns false, and locate() falls back to the program folder.
    if (!QDir().mkpath(perUserFolder))
        return false;
    const QString source = IniFile::findFile(programFolder, fileName);
    return !source.isEmpty() && QFile::copy(source, QDir(perUserFolder).filePath(fileName));
}

ConfigLocator::Location ConfigLocator::locate(const QString &fileName)
{
    Location location;
    location.programFolder = programFolder();
    location.perUserFolder = perUserFolder();
    location.folder = location.programFolder;
    // The conditions short-circuit in order: ZOLT.INI is read only when a per-user folder exists,
    // and a copy is attempted only when the mode is on.
    if (!location.perUserFolder.isEmpty() && perUserModeOn(location.programFolder) &&
        preparePerUserCopy(location.programFolder, location.perUserFolder, fileName)) {
        location.folder = location.perUserFolder;
        location.perUser = true;
    }
    // filePath is empty when the chosen folder has no such file, but folder is set either way.
    location.filePath = IniFile::findFile(location.folder, fileName);
    return location;
}

IniFile ConfigLocator::readZoltIni()
{
    return IniFile::load(locate(QStringLiteral("ZOLT.INI")).filePath);
}

} // namespace zolt::config
