#pragma once

#include "data/Credentials.h"
#include "data/DatabaseLocation.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace zolt::data {

// Creates a Firebird database from SQL scripts, on the embedded engine or through a server.
// Either the whole database is created or nothing is left behind: a failure drops what was made.
class DatabaseCreator
{
public:
    // Extra work to do on the fresh database after the scripts ran (seed data, for instance).
    using Filler = std::function<void(QSqlDatabase &)>;

    explicit DatabaseCreator(Credentials credentials);

    // Creates the database, runs the scripts (resource or file paths) in order and then
    // the filler. Throws DatabaseError naming the database and the reason.
    void create(const DatabaseLocation &location, const QStringList &scripts,
                const Filler &filler = {}) const;

    // Runs every statement of a script, each committed on its own (Firebird needs new
    // metadata committed before later statements use it).
    static void runScript(QSqlDatabase &db, const QString &script, const QString &scriptName);
    static QString readScript(const QString &path);

    // Removes a database: drops it through the engine, or deletes the file when the engine
    // cannot attach it. Never throws.
    void drop(const DatabaseLocation &location) const noexcept;

private:
    void createEmpty(const DatabaseLocation &location) const;

    Credentials m_credentials;
};

} // namespace zolt::data
