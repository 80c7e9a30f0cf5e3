/*
 * Defines the zolt.config logging category that the header declares.
 */
#include "shell/config/ConfigLog.h"

namespace zolt::config {

Q_LOGGING_CATEGORY(lcConfig, "zolt.config")

} // namespace zolt::config
