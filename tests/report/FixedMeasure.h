#pragma once

#include "report/TextMeasure.h"

namespace zolt::test {

// Every character half the font size wide, lines two points taller than the font: pages come
// out the same on every machine.
class FixedMeasure : public report::TextMeasure
{
public:
    qreal width(const QString &text, qreal fontSize, bool) const override
    {
        return qreal(text.size()) * fontSize / 2;
    }
    qreal lineHeight(qreal fontSize) const override { return fontSize + 2; }
};

} // namespace zolt::test
