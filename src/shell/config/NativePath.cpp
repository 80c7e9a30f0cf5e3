/*
 * Rewrites a path in one pass over its characters: the other system's separator becomes this
 * one's, and a separator that follows another is dropped, except for a leading pair on Windows.
 */
#include "shell/config/NativePath.h"

namespace zolt::config {

QString nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    const QChar separator = QLatin1Char('\\');
    const QChar foreign = QLatin1Char('/');
    // A UNC path ("\\server\share") keeps its leading pair.
    const qsizetype keepFrom = 2;
#else
    const QChar separator = QLatin1Char('/');
    const QChar foreign = QLatin1Char('\\');
    const qsizetype keepFrom = 1;
#endif
    QString result;
    result.reserve(path.size());
    for (QChar ch : path) {
        if (ch == foreign)
            ch = separator;
        // On Linux "a\/b" becomes "a/b".
        if (ch == separator && result.size() >= keepFrom && result.endsWith(separator))
            continue;
        result.append(ch);
    }
    return result;
}

} // namespace zolt::config
