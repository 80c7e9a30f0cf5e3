#pragma once

#include "report/TextMeasure.h"

#include <QStringList>

namespace zolt::report {

// Breaks text into lines that fit a width: at line breaks of the text, then between words,
// and inside a word only when the word alone is wider than the line.
class TextWrapper
{
public:
    TextWrapper(const TextMeasure &measure, qreal fontSize, bool bold)
        : m_measure(measure), m_fontSize(fontSize), m_bold(bold)
    {
    }

    QStringList wrap(const QString &text, qreal width) const;
    // One line: the text cut with "…" when it is wider than width.
    QString elide(const QString &text, qreal width) const;

private:
    bool fits(const QString &text, qreal width) const;
    void wrapParagraph(const QString &paragraph, qreal width, QStringList &lines) const;
    void breakWord(QString word, qreal width, QString &current, QStringList &lines) const;

    const TextMeasure &m_measure;
    qreal m_fontSize;
    bool m_bold;
};

} // namespace zolt::report
