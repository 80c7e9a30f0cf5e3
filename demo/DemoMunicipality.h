#pragma once

#include "demo/DemoOptions.h"

#include <QSqlDatabase>
#include <QStringList>

namespace zolt::demo {

// The demo municipality's data in the year's suite database: deterministic for a seed.
class DemoMunicipality
{
public:
    explicit DemoMunicipality(const DemoOptions &options);

    // Inserts every demo row into a freshly created suite database, in one transaction.
    // Throws data::DatabaseError when a statement fails.
    void fill(QSqlDatabase &suiteDb);

    // What was created, one "name: value" per line.
    QStringList summary() const;

private:
    DemoOptions m_options;
    QStringList m_summary;
};

} // namespace zolt::demo
