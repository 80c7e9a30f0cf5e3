/*
 * Defines the zolt.demo logging category that DemoLog.h declares.
 */
#include "demo/DemoLog.h"

namespace zolt::demo {

Q_LOGGING_CATEGORY(lcDemo, "zolt.demo")

} // namespace zolt::demo
