#pragma once

#include <QLoggingCategory>

namespace zolt::report {

// Log category of the report frame ("zolt.report").
Q_DECLARE_LOGGING_CATEGORY(lcReport)

} // namespace zolt::report
