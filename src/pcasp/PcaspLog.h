#pragma once

#include <QLoggingCategory>

namespace zolt::pcasp {

// Log category of the accounting-plan engine ("zolt.pcasp").
Q_DECLARE_LOGGING_CATEGORY(lcPcasp)

} // namespace zolt::pcasp
