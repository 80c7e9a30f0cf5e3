#pragma once

#include <QLoggingCategory>

namespace zolt::util {

// Log category of the text, number and date routines ("zolt.util").
Q_DECLARE_LOGGING_CATEGORY(lcUtil)

} // namespace zolt::util
