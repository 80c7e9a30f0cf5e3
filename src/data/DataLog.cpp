/*
 * Defines the "zolt.data" logging category that DataLog.h declares.
 */
#include "data/DataLog.h"

namespace zolt::data {

Q_LOGGING_CATEGORY(lcData, "zolt.data")

} // namespace zolt::data
