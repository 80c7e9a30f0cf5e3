/*
 * Defines the "zolt.util" logging category declared in the header.
 */
#include "util/UtilLog.h"

namespace zolt::util {

Q_LOGGING_CATEGORY(lcUtil, "zolt.util")

} // namespace zolt::util
