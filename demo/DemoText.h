#pragma once

#include <QString>
#include <QStringList>

namespace zolt::demo {

// Short forms the demo's table builders use on every row: u("...") reads a UTF-8 literal (the
// names carry accents) and cols("A,B") splits a column list.
inline QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

inline QStringList cols(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(','));
}

} // namespace zolt::demo
