#pragma once

#include <QLoggingCategory>

namespace zolt::shell {

// Log category of the start-up, exception handler and error translation ("zolt.shell").
Q_DECLARE_LOGGING_CATEGORY(lcShell)

} // namespace zolt::shell
