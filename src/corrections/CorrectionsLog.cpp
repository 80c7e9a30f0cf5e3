#include "corrections/CorrectionsLog.h"

namespace zolt::corrections {

// Defines the zolt.corrections category declared in CorrectionsLog.h.
Q_LOGGING_CATEGORY(lcCorrections, "zolt.corrections")

} // namespace zolt::corrections
