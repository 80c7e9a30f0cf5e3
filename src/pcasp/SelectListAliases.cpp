#include "pcasp/SelectListAliases.h"

namespace zolt::pcasp {

namespace {

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Where the alias clause starting at `at` ends, or -1 when the text at `at` is not the
// keyword AS followed by a name.
qsizetype aliasClauseEnd(const QString &text, qsizetype at)
{
    const qsizetype n = text.size();
    if (at + 2 >= n || text.mid(at, 2).compare(QLatin1String("AS"), Qt::CaseInsensitive) != 0)
        return -1;
    if (at > 0 && (isIdentifierChar(text.at(at - 1)) || text.at(at - 1) == QLatin1Char('.')))
        return -1;
    qsizetype i = at + 2;
    if (!text.at(i).isSpace())
        return -1;
    while (i < n && text.at(i).isSpace())
        ++i;
    if (i < n && text.at(i) == QLatin1Char('"')) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
        return close < 0 ? -1 : close + 1;
    }
    const qsizetype start = i;
    while (i < n && isIdentifierChar(text.at(i)))
        ++i;
    return i > start ? i : -1;
}

} // namespace

QString dropAliasClauses(const QString &selectList)
{
    QString result;
    result.reserve(selectList.size());
    int depth = 0;
    QChar quote; // the quote that opened the string literal or quoted name being read
    for (qsizetype i = 0; i < selectList.size(); ++i) {
        const QChar c = selectList.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0) {
            const qsizetype end = aliasClauseEnd(selectList, i);
            if (end > 0) {
                while (!result.isEmpty() && result.back().isSpace())
                    result.chop(1);
                i = end - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace zolt::pcasp
