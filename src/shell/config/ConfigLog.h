#pragma once

#include <QLoggingCategory>

namespace zolt::config {

// Log category of the ZOLT.INI, paths and settings ("zolt.config").
Q_DECLARE_LOGGING_CATEGORY(lcConfig)

} // namespace zolt::config
