#pragma once

#include <QSqlDatabase>

namespace zolt::demo {

// The engine's statistics of the journal's indexes, as a suite database that has lived for a
// while has them: indexes created on empty tables say nothing of the rows loaded since, and
// the engine would then choose its ways through the journal blindly.
class DemoStatistics
{
public:
    // Throws data::DatabaseError.
    static void refresh(QSqlDatabase &suiteDb);
};

} // namespace zolt::demo
