#include "util/ProgramVersion.h"

namespace zolt::util {

QString programVersion()
{
    return QStringLiteral(ZOLT_VERSION);
}

} // namespace zolt::util
