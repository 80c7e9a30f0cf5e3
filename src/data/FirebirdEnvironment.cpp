/*
 * Builds, on systems other than Windows, a private Firebird root in the user's cache folder and
 * points the FIREBIRD variable at it. The installed root is located first. Its intl folder is
 * copied as real files, every other entry is linked, and a firebird.conf made of the installed one
 * plus settings() is written. Any failure logs a warning and returns an empty text, leaving
 * FIREBIRD unset so the engine keeps its own settings.
 */
#include "data/FirebirdEnvironment.h"

#include "data/DataLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace zolt::data {

namespace {

// Multiarch folders under /usr/lib are tried first, for example
// /usr/lib/x86_64-linux-gnu/firebird/3.0, then the two fixed paths. The first candidate holding
// both a plugins folder and a firebird.conf wins; an empty text means none does.
QString installedRoot()
{
    QStringList candidates;
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString &multiarch : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        candidates << lib.filePath(multiarch + QStringLiteral("/firebird/3.0"));
    candidates << QStringLiteral("/usr/lib/firebird/3.0") << QStringLiteral("/opt/firebird");
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate + QStringLiteral("/plugins")) &&
            QFileInfo::exists(candidate + QStringLiteral("/firebird.conf")))
            return candidate;
    }
    return QString();
}

// Returns true without writing when the file already holds exactly this content, so repeated
// starts leave it alone. Otherwise QSaveFile replaces it whole on commit, so a reader never sees a
// half-written file.
bool writeIfChanged(const QString &path, const QByteArray &content)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

// The engine loads its character sets only from a real file under its root folder (a link to
// the installed library is refused as "CHARACTER SET ... is not installed"), so that folder is
// copied. A copy is made beside the target and renamed, as other processes may start at once.
bool copyFolder(const QString &from, const QString &to)
{
    // A link left where the folder belongs is removed, so the copies land in a real folder.
    if (QFileInfo(to).isSymLink() && !QFile::remove(to))
        return false;
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &file : source.entryInfoList(QDir::Files)) {
        const QString target = to + QLatin1Char('/') + file.fileName();
        const QFileInfo existing(target);
        // Files already present with the same size are kept; their contents are not compared.
        if (existing.exists() && !existing.isSymLink() && existing.size() == file.size())
            continue;
        // The process id keeps two processes copying at the same time from writing the same
        // partial file.
        const QString partial = target + QStringLiteral(".%1.part").arg(getpid());
        QFile::remove(partial);
        if (!QFile::copy(file.canonicalFilePath(), partial))
            return false;
        QFile::remove(target);
        if (!QFile::rename(partial, target)) {
            QFile::remove(partial);
            // A failed rename still counts as success when the target exists, since another
            // process may have put it there first.
            if (!QFileInfo::exists(target))
                return false;
        }
    }
    return true;
}

} // namespace

QString FirebirdEnvironment::settings()
{
    return QStringLiteral("\n# Added for zolt-tcepi: databases shared between processes, and\n"
                          "# bare file paths opened by the embedded engine only.\n"
                          "ServerMode = SuperClassic\n"
                          "Providers = Remote, Engine12\n");
}

QString FirebirdEnvironment::prepare()
{
#ifdef Q_OS_WIN
    return QString();
#else
    // A FIREBIRD value that is already set is returned as it is, and nothing is built.
    if (qEnvironmentVariableIsSet("FIREBIRD"))
        return qEnvironmentVariable("FIREBIRD");
    const QString installed = installedRoot();
    if (installed.isEmpty()) {
        qCWarning(lcData, "installed Firebird root not found: the engine runs with its own "
                          "settings (not shared between processes)");
        return QString();
    }
    // In the user's own cache folder, never in the shared temporary folder: whoever could
    // place a firebird.conf there would choose the engine's plugins for our processes.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        qCWarning(lcData, "no cache folder for the engine's private root: the engine runs with "
                          "its own settings");
        return QString();
    }
    const QString root = cache + QStringLiteral("/zolt-tcepi/firebird");
    if (!QDir().mkpath(root)) {
        qCWarning(lcData, "cannot create the engine's private root %s", qUtf8Printable(root));
        return QString();
    }
    // Owner-only access, so other users cannot change what the engine loads from here.
    QFile::setPermissions(root,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QDir installedDir(installed);
    if (!copyFolder(installedDir.filePath(QStringLiteral("intl")),
                    root + QStringLiteral("/intl"))) {
        qCWarning(lcData, "cannot copy the engine's character sets into %s", qUtf8Printable(root));
        return QString();
    }
    for (const QString &entry : installedDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry == QLatin1String("firebird.conf") || entry == QLatin1String("intl"))
            continue;
        const QString link = root + QLatin1Char('/') + entry;
        // Existing links are left in place, and a failed link is not reported.
        if (!QFileInfo(link).isSymLink())
            QFile::link(installedDir.filePath(entry), link);
    }
    QFile original(installedDir.filePath(QStringLiteral("firebird.conf")));
    // An unreadable installed firebird.conf leaves only our added settings in the written file.
    QByteArray conf = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    conf += settings().toUtf8();
    if (!writeIfChanged(root + QStringLiteral("/firebird.conf"), conf)) {
        qCWarning(lcData, "cannot write %s/firebird.conf", qUtf8Printable(root));
        return QString();
    }
    // The variable is set in this process's environment, so the engine loaded afterwards and any
    // child process read this root.
    qputenv("FIREBIRD", root.toLocal8Bit());
    return root;
#endif
}

} // namespace zolt::data
