#include "demo/CourtTableFiles.h"

namespace zolt::demo {

QStringList CourtTableFiles::write(const QString &)
{
    return {};
}

} // namespace zolt::demo
