#pragma once

#include "data/FirebirdConnection.h"
#include "support/TempDir.h"

#include <QSqlDatabase>
#include <QStringList>
#include <memory>

namespace zolt::test {

// A database made by DatabaseCreator from the given scripts in a temporary folder, on the
// configured test target, with an open connection. Everything goes when it is destroyed.
class CreatedDatabase
{
public:
    CreatedDatabase(const QString &fileName, const QStringList &scripts);
    ~CreatedDatabase();

    QSqlDatabase db() const { return m_connection->database(); }

    // Runs each statement; throws std::runtime_error naming the statement that failed.
    void exec(const QStringList &statements) const;
    // Runs a statement that must fail and returns the engine's error text (empty if it ran).
    QString failure(const QString &statement) const;
    // Runs a query and returns its rows, each row's values joined with '|' (null as "null").
    QStringList rows(const QString &query) const;

private:
    TempDir m_dir;
    data::DatabaseLocation m_location;
    std::unique_ptr<data::FirebirdConnection> m_connection;
};

} // namespace zolt::test
