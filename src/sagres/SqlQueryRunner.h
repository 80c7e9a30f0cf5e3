#pragma once

#include "sagres/QueryRunner.h"

#include <QHash>
#include <QSqlDatabase>

namespace zolt::sagres {

class StatementThread;

// Runs layout statements on the suite database. NUMERIC columns arrive as exact text (a money
// value must not pass through a double before it is formatted). A failing statement throws
// data::DatabaseError with the engine's message.
//
// open() reads through a forward-only statement: the engine hands the rows over as they are
// fetched and nothing is kept behind the current one. The columns of a statement text are
// described once per runner (a layout run once per entry asks the same statement each time).
//
// With a StatementThread, executing and fetching happen through it (a window stays live while
// they wait inside the engine); the rows are then fetched a small batch at a time.
class SqlQueryRunner : public QueryRunner
{
public:
    explicit SqlQueryRunner(QSqlDatabase database, StatementThread *thread = nullptr)
        : m_database(std::move(database)), m_thread(thread)
    {
    }
    QList<QSqlRecord> select(const LayoutQuery &query) override;
    std::unique_ptr<RowCursor> open(const LayoutQuery &query) override;

private:
    QSqlDatabase m_database;
    StatementThread *m_thread;
    QHash<QString, QSqlRecord> m_shapes; // the columns of each statement text run so far
};

} // namespace zolt::sagres
