#include "support/FirebirdTestTarget.h"

#include <QFile>

namespace zolt::test {

namespace {
QString env(const char *name, const QString &fallback = QString())
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : QString::fromLocal8Bit(value);
}

QString serverPassword()
{
    const QString direct = env("ZOLT_TEST_FB_PASSWORD");
    if (!direct.isEmpty())
        return direct;
    QFile file(env("ZOLT_TEST_FB_PASSWORD_FILE"));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(file.readAll()).trimmed();
    return QString();
}
} // namespace

bool FirebirdTestTarget::isServer()
{
    return env("ZOLT_TEST_FB_MODE") == QLatin1String("server");
}

data::DatabaseLocation FirebirdTestTarget::location(const QString &filePath)
{
    if (isServer())
        return data::DatabaseLocation::server(env("ZOLT_TEST_FB_HOST", QStringLiteral("localhost")),
                                              filePath);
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
    if (isServer() && serverPassword().isEmpty())
        return QStringLiteral("server mode needs ZOLT_TEST_FB_PASSWORD or "
                              "ZOLT_TEST_FB_PASSWORD_FILE (the test script sets them)");
    return QString();
}

} // namespace zolt::test
