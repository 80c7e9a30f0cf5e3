#pragma once

#include <QString>

namespace zolt::report {

// How wide a text is and how tall its lines are, in points. The layout asks only this, so
// that pages come out the same on every device and tests can lay out with fixed metrics.
class TextMeasure
{
public:
    virtual ~TextMeasure() = default;
    virtual qreal width(const QString &text, qreal fontSize, bool bold) const = 0;
    virtual qreal lineHeight(qreal fontSize) const = 0;
};

} // namespace zolt::report
