/*
 * Defines the report logging category declared in ReportLog.h.
 */
#include "report/ReportLog.h"

namespace zolt::report {

Q_LOGGING_CATEGORY(lcReport, "zolt.report")

} // namespace zolt::report
