/*
 * Recomputes the selectivity of three journal indexes with Firebird's SET STATISTICS INDEX, one
 * statement per index, stopping with a DatabaseError at the first that fails.
 */
#include "demo/DemoStatistics.h"

#include "data/DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zolt::demo {

void DemoStatistics::refresh(QSqlDatabase &suiteDb)
{
    for (const char *index :
         {"IX_CONDIA_TCE_DATAE", "IX_CONDIA_TCE_SEQ_SAGRES", "IX_CONDIA_TCE_BALCO_SEQ"}) {
        QSqlQuery q(suiteDb);
        if (!q.exec(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(index))))
            throw data::DatabaseError(q.lastError().text());
    }
}

} // namespace zolt::demo
