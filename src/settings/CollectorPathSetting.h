#pragma once

#include "shell/Prompter.h"

#include <QString>

namespace zolt::config {
class ImplementationSettings;
}

namespace zolt::settings {

// Where the court's collector (its batch file) is installed: key FILETESTE2015 of section PATH
// in the collector parameter file of the program folder.
class CollectorPathSetting
{
public:
    CollectorPathSetting(QString programFolder, QString parameterFileName, QString defaultPath);
    // The parameter file and default path of the implementation settings, in programFolder.
    static CollectorPathSetting fromSettings(const config::ImplementationSettings &settings,
                                             const QString &programFolder);

    // The parameter file: an existing one whatever the case of its name, else the name given.
    QString filePath() const;
    // The saved path, empty when there is none.
    QString read() const;
    // Saves the path, keeping whatever else the file holds. Throws config::ConfigError.
    void write(const QString &path) const;
    // The batch file to start: the saved one while it exists, else the default.
    QString launchPath() const;
    QString defaultPath() const { return m_default; }

    // "&Salvar" of the collector path window: saves and tells the user.
    bool save(const QString &path, shell::Prompter &prompter) const;

private:
    QString m_folder;
    QString m_fileName;
    QString m_default;
};

} // namespace zolt::settings
