#pragma once

#include <QString>

namespace zolt::data {

// Where a Firebird database lives: a bare file path opens it on the embedded engine,
// "host:path" (or "host/port:path") goes through a Firebird server.
class DatabaseLocation
{
public:
    DatabaseLocation() = default;
    explicit DatabaseLocation(QString connectionString);

    static DatabaseLocation embedded(const QString &filePath);
    static DatabaseLocation server(const QString &host, const QString &filePath);

    bool isServer() const { return !m_host.isEmpty(); }
    QString host() const { return m_host; }
    QString filePath() const { return m_path; }
    // The text handed to the Firebird client library.
    QString connectionString() const;

private:
    QString m_host;
    QString m_path;
};

} // namespace zolt::data
