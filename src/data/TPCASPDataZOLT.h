#pragma once

#include "data/Credentials.h"
#include "data/DatabaseLocation.h"
#include "pcasp/IPCASPDataAccess.h"

#include <QSqlDatabase>
#include <functional>

namespace zolt::data {

// The accounting-plan engine's way to the two databases. The plan database is connected only
// for the query and disconnected afterwards, also when the query fails; suite queries run on
// the open suite connection.
class TPCASPDataZOLT : public pcasp::IPCASPDataAccess
{
public:
    // Prepares the plan connection before each query: returns where the plan database is, or
    // throws when it cannot be reached (the caller decides what the user is told).
    using PlanLocator = std::function<DatabaseLocation()>;

    TPCASPDataZOLT(QSqlDatabase suite, PlanLocator planLocator, Credentials credentials);

    pcasp::PCASPResultTable ConsultaPCASP(const QString &sql) override;
    pcasp::PCASPResultTable ConsultaSistema(const QString &sql) override;

    // The whole result of a query, CHAR values without their padding.
    static pcasp::PCASPResultTable fetchAll(QSqlDatabase db, const QString &sql);

private:
    QSqlDatabase m_suite;
    PlanLocator m_planLocator;
    Credentials m_credentials;
};

} // namespace zolt::data
