/*
 * Builds the accounting-plan engine from the client record's state and year and from the
 * workspace's plan database. EST and MEXER are read from the first CADCLI row and trimmed; with no
 * row both stay empty and are still passed to TPCASP::Create.
 */
#include "cli/PlanEngine.h"

#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "data/TPCASPDataZOLT.h"
#include "pcasp/TPCASP.h"
#include "shell/config/Workspace.h"

#include <QSqlQuery>

namespace zolt::cli {

std::shared_ptr<const pcasp::IPCASP> openPlanEngine(const QSqlDatabase &suite,
                                                    const config::Workspace &workspace)
{
    QSqlQuery q = data::SqlGateway::run(suite, QStringLiteral("ler o registro do cliente"),
                                        QStringLiteral("SELECT FIRST 1 EST, MEXER FROM CADCLI"));
    QString state;
    QString year;
    if (q.next()) {
        state = data::SqlValue::read(q, 0).toString().trimmed();
        year = data::SqlValue::read(q, 1).toString().trimmed();
    }
    const data::DatabaseLocation plan = workspace.planDatabase();
    // The plan location is captured by value, so the access object keeps it after this function
    // returns.
    auto access = std::make_shared<data::TPCASPDataZOLT>(
        suite, [plan] { return plan; }, workspace.settings().databaseAccount);
    // The pointer returned by Create is owned from here on by the shared_ptr handed to the caller.
    return std::shared_ptr<const pcasp::IPCASP>(pcasp::TPCASP::Create(state, year, access));
}

} // namespace zolt::cli
