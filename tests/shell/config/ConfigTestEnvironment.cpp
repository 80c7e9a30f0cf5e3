/*
 * Gives each test its own temporary program, data and application-data folders, and points
 * ZOLT_HOME, APPDATA and XDG_DATA_HOME at them. setEnv records each variable's value from before
 * its first change, and the destructor puts that value back or unsets the variable. The file
 * helpers create missing parent folders on write and return an empty array when a file cannot be
 * read.
 */
#include "ConfigTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zolt::test {

ConfigTestEnvironment::ConfigTestEnvironment()
{
    QDir().mkpath(programFolder());
    QDir().mkpath(dataFolder());
    // Read, write and execute for owner and others, so processes under another account can create
    // and open files in the data folder.
    QFile::setPermissions(dataFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther);
    setEnv("ZOLT_HOME", programFolder());
    setEnv("APPDATA", appData());
    setEnv("XDG_DATA_HOME", m_root.path() + QStringLiteral("/xdg"));
}

ConfigTestEnvironment::~ConfigTestEnvironment()
{
    // Only variables changed through setEnv are in m_saved. Those that were unset before are
    // removed again.
    for (const auto &[name, value] : m_saved) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void ConfigTestEnvironment::setEnv(const char *name, const QString &value)
{
    // Only the first change is recorded, so later setEnv calls cannot overwrite the true original
    // value.
    if (!m_saved.count(name)) {
        m_saved[name] =
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    qputenv(name, value.toUtf8());
}

void ConfigTestEnvironment::unsetEnv(const char *name)
{
    // Goes through setEnv only to record the original value, then removes the variable.
    setEnv(name, QString());
    qunsetenv(name);
}

void ConfigTestEnvironment::writeZoltIni(const QString &text, const QString &fileName)
{
    QString crlf = text;
    // Expects bare "\n" line ends; a text that already had "\r\n" would end up with "\r\r\n".
    crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    writeFile(programFolder() + fileName, crlf.toUtf8());
}

void ConfigTestEnvironment::writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates any missing parent folders first, so paths deep inside the per-user folder can be
    // written directly.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A file that cannot be written aborts the whole test run through qFatal.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

QByteArray ConfigTestEnvironment::readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, not a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace zolt::test
