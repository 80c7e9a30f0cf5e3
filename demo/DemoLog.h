#pragma once

#include <QLoggingCategory>

namespace zolt::demo {

// Log category of the demo workspace generator ("zolt.demo").
Q_DECLARE_LOGGING_CATEGORY(lcDemo)

} // namespace zolt::demo
