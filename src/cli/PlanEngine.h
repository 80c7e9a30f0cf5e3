#pragma once

#include <QSqlDatabase>
#include <memory>

namespace zolt::pcasp {
class IPCASP;
}
namespace zolt::config {
class Workspace;
}

namespace zolt::cli {

// The accounting-plan engine of the client's state and year, as the program's data module
// builds it: the workspace's plan database, with its database account.
// Throws data::DatabaseError or config::ConfigError when the plan cannot be read.
std::shared_ptr<const pcasp::IPCASP> openPlanEngine(const QSqlDatabase &suite,
                                                    const config::Workspace &workspace);

} // namespace zolt::cli
