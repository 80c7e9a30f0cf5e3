#pragma once

#include "data/DatabaseCreator.h"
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
    using Filler = data::DatabaseCreator::Filler;

    // The filler runs on the fresh database after the scripts (a test's own rows or objects).
    CreatedDatabase(const QString &fileName, const QStringList &scripts, const Filler &filler = {});
    ~CreatedDatabase();

    // For SetUpTestSuite: one database kept for the whole suite, reset in TearDownTestSuite.
    // Null when no target is configured; the suite's tests then fail through
    // ZOLT_REQUIRE_FIREBIRD_TARGET() with the reason.
    static std::unique_ptr<CreatedDatabase>
    forSuite(const QString &fileName, const QStringList &scripts, const Filler &filler = {});
    // A filler that runs a fixture script (statements ended by ';') named in error messages.
    static Filler fixture(const char *sql, const QString &scriptName);

    QSqlDatabase db() const { return m_connection->database(); }
    const data::DatabaseLocation &location() const { return m_location; }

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
