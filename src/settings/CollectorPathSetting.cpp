/*
 * Reads and writes the saved location of the collector's batch file. It uses one key in one
 * section of an INI-style parameter file kept in the program folder. filePath finds that file, and
 * read, write and launchPath all go through it. save wraps write for the settings window,
 * reporting the outcome through a Prompter. launchPath falls back to the configured default
 * whenever the saved value is empty or does not name an existing file.
 */
#include "settings/CollectorPathSetting.h"

#include "shell/config/ConfigError.h"
#include "shell/config/ImplementationSettings.h"
#include "shell/config/IniFile.h"
#include "shell/config/NativePath.h"
#include "util/Error.h"

#include <QDir>
#include <QFileInfo>

namespace zolt::settings {

namespace {
const QString kSection = QStringLiteral("PATH");
const QString kKey = QStringLiteral("FILETESTE2015");
} // namespace

CollectorPathSetting::CollectorPathSetting(QString programFolder, QString parameterFileName,
                                           QString defaultPath)
    : m_folder(std::move(programFolder)), m_fileName(std::move(parameterFileName)),
      m_default(std::move(defaultPath))
{
}

CollectorPathSetting
CollectorPathSetting::fromSettings(const config::ImplementationSettings &settings,
                                   const QString &programFolder)
{
    return CollectorPathSetting(programFolder, settings.collectorParameterFile,
                                settings.collectorDefaultPath);
}

QString CollectorPathSetting::filePath() const
{
    const QString found = config::IniFile::findFile(m_folder, m_fileName);
    // When no file exists yet, the path of the name given is returned, so a first write creates it
    // there.
    return found.isEmpty() ? QDir(m_folder).filePath(m_fileName) : found;
}

QString CollectorPathSetting::read() const
{
    return config::IniFile::load(filePath()).value(kSection, kKey);
}

void CollectorPathSetting::write(const QString &path) const
{
    config::IniFile::writeValues(filePath(), kSection, {{kKey, path}});
}

QString CollectorPathSetting::launchPath() const
{
    const QString saved = read();
    // The saved value is converted by nativePath before the check. A value naming a folder or a
    // missing file falls back to m_default.
    if (!saved.isEmpty() && QFileInfo(config::nativePath(saved)).isFile())
        return saved;
    return m_default;
}

bool CollectorPathSetting::save(const QString &path, shell::Prompter &prompter) const
{
    // Only util::Error is caught. The user sees its message and the caller gets false; any other
    // exception passes through.
    try {
        write(path);
    } catch (const util::Error &error) {
        prompter.message(error.message(), QStringLiteral("Erro"), shell::MessageIcon::Error);
        return false;
    }
    prompter.message(QStringLiteral("Parâmetro Salvo Com Sucesso!"), QStringLiteral("Atenção"),
                     shell::MessageIcon::Information);
    return true;
}

} // namespace zolt::settings
