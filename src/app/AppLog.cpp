#include "app/AppLog.h"

namespace zolt::app {

Q_LOGGING_CATEGORY(lcApp, "zolt.app")

} // namespace zolt::app
