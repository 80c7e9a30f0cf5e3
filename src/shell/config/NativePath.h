#pragma once

#include <QString>

namespace zolt::config {

// Turns a path composed the Windows way (as ZOLT.INI and the path codes write it) into a path
// for this machine's file system. This is the only place where that happens: every folder the
// path codes create and every file a caller opens under a path-code folder goes through here.
//
// On Linux backslashes become slashes and doubled separators collapse into one (the codes glue
// "\" onto bases that may already end with "/"). Nothing else changes: a drive-less path stays
// as given, a relative one stays relative, a trailing separator is kept.
QString nativePath(const QString &path);

} // namespace zolt::config
