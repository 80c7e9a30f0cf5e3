/*
 * Splits a connection string at its first colon into host and path, unless the colon is the second
 * character after a letter, which is read as a Windows drive. connectionString joins them again.
 * So "srv:/data/x.fdb" has host srv, "srv/3050:x.fdb" keeps "srv/3050" as the host, and "C:\x.fdb"
 * is embedded.
 */
#include "data/DatabaseLocation.h"

namespace zolt::data {

namespace {
// "C:\..." or "C:/..." is a Windows drive, not a host.
bool looksLikeDrive(const QString &text, qsizetype colon)
{
    return colon == 1 && text.at(0).isLetter();
}
} // namespace

DatabaseLocation::DatabaseLocation(QString connectionString)
{
    // A colon at position 0, or no colon at all, leaves the whole text as the path.
    const qsizetype colon = connectionString.indexOf(QLatin1Char(':'));
    if (colon > 0 && !looksLikeDrive(connectionString, colon)) {
        m_host = connectionString.left(colon);
        m_path = connectionString.mid(colon + 1);
    } else {
        m_path = std::move(connectionString);
    }
}

DatabaseLocation DatabaseLocation::embedded(const QString &filePath)
{
    DatabaseLocation location;
    location.m_path = filePath;
    return location;
}

DatabaseLocation DatabaseLocation::server(const QString &host, const QString &filePath)
{
    DatabaseLocation location;
    location.m_host = host;
    location.m_path = filePath;
    return location;
}

QString DatabaseLocation::connectionString() const
{
    return isServer() ? m_host + QLatin1Char(':') + m_path : m_path;
}

} // namespace zolt::data
