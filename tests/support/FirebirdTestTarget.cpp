/*
 * Chooses where test databases live and how they are reached, from environment variables read
 * again on every call, so nothing is cached between tests. Server mode applies only when
 * ZOLT_TEST_FB_MODE is exactly "server"; any other value, or none, gives the embedded engine. Host
 * and password come from a variable or, when that is empty, from the file another variable names,
 * with surrounding whitespace trimmed.
 */
#include "support/FirebirdTestTarget.h"

#include <QFile>

namespace zolt::test {

namespace {
// An unset variable and one set to an empty value both give the fallback.
QString env(const char *name, const QString &fallback = QString())
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : QString::fromLocal8Bit(value);
}

// The value of variable `name`, or else the content of the file named by `fileVariable`.
QString valueOrFile(const char *name, const char *fileVariable)
{
    const QString direct = env(name);
    if (!direct.isEmpty())
        return direct;
    // With the file variable unset the name is empty and no open is tried; an unreadable file also
    // yields an empty string.
    QFile file(env(fileVariable));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(file.readAll()).trimmed();
    return QString();
}

QString serverPassword()
{
    return valueOrFile("ZOLT_TEST_FB_PASSWORD", "ZOLT_TEST_FB_PASSWORD_FILE");
}

QString serverHost()
{
    const QString host = valueOrFile("ZOLT_TEST_FB_HOST", "ZOLT_TEST_FB_HOST_FILE");
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}
} // namespace

bool FirebirdTestTarget::isServer()
{
    return env("ZOLT_TEST_FB_MODE") == QLatin1String("server");
}

data::DatabaseLocation FirebirdTestTarget::location(const QString &filePath)
{
    if (isServer())
        return data::DatabaseLocation::server(serverHost(), filePath);
    return data::DatabaseLocation::embedded(filePath);
}

data::Credentials FirebirdTestTarget::credentials()
{
    data::Credentials credentials;
    if (isServer()) {
        credentials.user = env("ZOLT_TEST_FB_USER", QStringLiteral("SYSDBA"));
        credentials.password = serverPassword();
    }
    return credentials;
}

QString FirebirdTestTarget::unavailableReason()
{
    // Only server mode can be unavailable; the embedded target always gives an empty reason.
    if (isServer() && serverPassword().isEmpty())
        return QStringLiteral(
            "server mode needs ZOLT_TEST_FB_PASSWORD or "
            "ZOLT_TEST_FB_PASSWORD_FILE (the CTest fixture firebird_server sets them)");
    return QString();
}

} // namespace zolt::test
