#pragma once

#include <QString>

namespace zolt::util {

// The program's version text ("major.minor.patch"), shown in the main window and by the CLI.
QString programVersion();

} // namespace zolt::util
