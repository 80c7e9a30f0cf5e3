#pragma once

#include "report/TextMeasure.h"

#include <QFont>
#include <QFontMetricsF>

namespace zolt::report {

// Measures with the report font. Metrics are taken unhinted at a large pixel size and scaled,
// so they do not depend on the resolution of the screen or printer the report goes to.
// Needs a QGuiApplication.
class FontTextMeasure : public TextMeasure
{
public:
    FontTextMeasure();

    qreal width(const QString &text, qreal fontSize, bool bold) const override;
    qreal lineHeight(qreal fontSize) const override;

    // The font the renderer draws with, for a size in points.
    static QFont font(qreal pointSize, bool bold);

private:
    static constexpr int ReferencePixels = 100;
    QFont m_regular;
    QFont m_bold;
    QFontMetricsF m_regularMetrics;
    QFontMetricsF m_boldMetrics;
};

} // namespace zolt::report
