#include "util/ProgramVersion.h"

#include <QStringList>

namespace zolt::util {

// Always the four parts of a file version (major, minor, release, build), as the suite shows
// them; missing parts count as 0.
QString programVersion()
{
    QStringList parts = QStringLiteral(ZOLT_VERSION).split(QLatin1Char('.'));
    while (parts.size() < 4)
        parts.append(QStringLiteral("0"));
    return parts.mid(0, 4).join(QLatin1Char('.'));
}

} // namespace zolt::util
