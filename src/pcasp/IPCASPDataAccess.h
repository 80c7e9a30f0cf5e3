#pragma once

#include "pcasp/PCASPResultTable.h"

#include <QString>

namespace zolt::pcasp {

// How the engine reaches the two databases. Each call runs one query and returns its whole
// result; failures are thrown by the implementation and reach the engine's caller unchanged.
class IPCASPDataAccess
{
public:
    virtual ~IPCASPDataAccess() = default;

    // Runs sql on the accounting-plan database.
    virtual PCASPResultTable ConsultaPCASP(const QString &sql) = 0;
    // Runs sql on the suite database.
    virtual PCASPResultTable ConsultaSistema(const QString &sql) = 0;
};

} // namespace zolt::pcasp
