#pragma once

#include "sagres/QueryRunner.h"

#include <QHash>
#include <QSqlDatabase>

namespace zolt::sagres {

// Runs layout statements on the suite database. NUMERIC columns arrive as exact text (a money
// value must not pass through a double before it is formatted). A failing statement throws
// data::DatabaseError with the engine's message.
//
// open() reads through a forward-only statement: the engine hands the rows over as they are
// fetched and nothing is kept behind the current one. The columns of a statement text are
// described once per runner (a layout run once per entry asks the same statement each time).
//
// openAhead() reads the next batch of rows on a thread of the runner's own while the caller
// writes the current one. Once that thread exists, every call of the runner is made on it, in
// order; the caller must make no other call on the connection while such a cursor is open.
class SqlQueryRunner : public QueryRunner
{
public:
    explicit SqlQueryRunner(QSqlDatabase database);
    ~SqlQueryRunner() override;
    QList<QSqlRecord> select(const LayoutQuery &query) override;
    std::unique_ptr<RowCursor> open(const LayoutQuery &query) override;
    std::unique_ptr<RowCursor> openAhead(const LayoutQuery &query) override;

    struct Engine;

private:
    QSqlDatabase m_database;
    QHash<QString, QSqlRecord> m_shapes; // the columns of each statement text run so far
    std::unique_ptr<Engine> m_engine;    // declared last: its thread ends before the rest goes
};

} // namespace zolt::sagres
