/*
 * Defines lcPcasp, the "zolt.pcasp" category that PcaspLog.h declares.
 */
#include "pcasp/PcaspLog.h"

namespace zolt::pcasp {

Q_LOGGING_CATEGORY(lcPcasp, "zolt.pcasp")

} // namespace zolt::pcasp
