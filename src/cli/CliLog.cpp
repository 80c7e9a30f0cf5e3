#include "cli/CliLog.h"

namespace zolt::cli {

Q_LOGGING_CATEGORY(lcCli, "zolt.cli")

} // namespace zolt::cli
