#pragma once

#include <QLoggingCategory>

namespace zolt::corrections {

// Log category of the corrections windows' logic ("zolt.corrections").
Q_DECLARE_LOGGING_CATEGORY(lcCorrections)

} // namespace zolt::corrections
