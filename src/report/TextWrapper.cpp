/*
 * Wraps or elides text against a width using only TextMeasure widths at the wrapper's font size
 * and weight. wrap first splits at line breaks, then breaks between words, and cuts inside a word
 * only when that word alone is too wide.
 */
#include "report/TextWrapper.h"

#include <QRegularExpression>

namespace zolt::report {

bool TextWrapper::fits(const QString &text, qreal width) const
{
    return m_measure.width(text, m_fontSize, m_bold) <= width;
}

QStringList TextWrapper::wrap(const QString &text, qreal width) const
{
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString &paragraph : normalised.split(QLatin1Char('\n')))
        wrapParagraph(paragraph, width, lines);
    // Trailing empty lines are dropped, but one is kept so an empty text still yields a single
    // empty line.
    while (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TextWrapper::wrapParagraph(const QString &paragraph, qreal width, QStringList &lines) const
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    const QStringList words = paragraph.trimmed().split(blanks, Qt::SkipEmptyParts);
    QString current;
    for (const QString &word : words) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (fits(candidate, width)) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            lines.append(current);
        current.clear();
        breakWord(word, width, current, lines);
    }
    // The last partial line is always appended, so a blank paragraph keeps its break as an empty
    // line.
    lines.append(current);
}

void TextWrapper::breakWord(QString word, qreal width, QString &current, QStringList &lines) const
{
    // A word wider than the line is cut where it stops fitting; at least one character goes
    // on each line so that a very narrow column still ends.
    while (!fits(word, width)) {
        int take = 1;
        // take starts at 1, so each pass removes at least one character even when none fits, and
        // the loop ends.
        while (take < word.size() && fits(word.left(take + 1), width))
            ++take;
        lines.append(word.left(take));
        word.remove(0, take);
    }
    current = word;
}

QString TextWrapper::elide(const QString &text, qreal width) const
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    // Only the text before the first line break is kept.
    QString line = text.section(lineBreak, 0, 0);
    if (fits(line, width))
        return line;
    const QString ellipsis(QChar(0x2026));
    // If not even one character fits with the ellipsis, only the ellipsis is returned.
    while (!line.isEmpty() && !fits(line + ellipsis, width))
        line.chop(1);
    return line + ellipsis;
}

} // namespace zolt::report
