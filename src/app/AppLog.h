#pragma once

#include <QLoggingCategory>

namespace zolt::app {

// Log category of the desktop program's windows ("zolt.app").
Q_DECLARE_LOGGING_CATEGORY(lcApp)

} // namespace zolt::app
