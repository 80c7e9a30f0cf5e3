#pragma once

#include "data/Credentials.h"

#include <QSqlDatabase>
#include <memory>

namespace zolt::pcasp {
class IPCASP;
}
namespace zolt::config {
class PathResolver;
}

namespace zolt::cli {

// The accounting-plan engine of the client's state and year, as the program's data module
// builds it: the plan database is TCE_PCASP.FDB in the folder of path code "TB".
// Throws data::DatabaseError or config::ConfigError when the plan cannot be read.
std::shared_ptr<const pcasp::IPCASP> openPlanEngine(const QSqlDatabase &suite,
                                                    const config::PathResolver &resolver,
                                                    const data::Credentials &credentials);

} // namespace zolt::cli
