#pragma once

#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace zolt::test {

// Points the program folder (ZOLT_HOME) and the application-data folder (APPDATA, and the
// platform's XDG_DATA_HOME) at fresh temporary folders for one test and puts the previous
// values back afterwards, so no test ever reads or writes the real home.
class ConfigTestEnvironment
{
public:
    ConfigTestEnvironment();
    ~ConfigTestEnvironment();
    ConfigTestEnvironment(const ConfigTestEnvironment &) = delete;
    ConfigTestEnvironment &operator=(const ConfigTestEnvironment &) = delete;

    // Absolute, ending with "/".
    QString programFolder() const { return m_root.path() + QStringLiteral("/programa/"); }
    QString appData() const { return m_root.path() + QStringLiteral("/appdata"); }
    QString perUserFolder() const { return appData() + QStringLiteral("/Marovent/ZOLT_8/"); }
    // A folder for data (databases, path-code folders), ending with "/".
    QString dataFolder() const { return m_root.path() + QStringLiteral("/dados/"); }

    void setEnv(const char *name, const QString &value);
    void unsetEnv(const char *name);

    // Writes ZOLT.INI (CRLF lines, as the suite writes it) into the program folder.
    void writeZoltIni(const QString &text, const QString &fileName = QStringLiteral("ZOLT.INI"));
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

private:
    TempDir m_root;
    std::map<QByteArray, std::optional<QByteArray>> m_saved;
};

} // namespace zolt::test
