#pragma once

#include <QStringList>

namespace zolt::demo {

// The court's table files (sub-elements of expense, resource sources, application codes,
// budget revenues) that the demo installs in the auxiliary-tables folder.
class CourtTableFiles
{
public:
    // Writes the files into folder; returns their file names. Throws util::DataPacketError.
    static QStringList write(const QString &folder);
};

} // namespace zolt::demo
