/*
 * Measures text once, at a fixed 100-pixel reference size, in a regular and a bold font, and
 * scales widths and line heights linearly to the requested size. font builds the matching font in
 * points for drawing.
 */
#include "report/FontTextMeasure.h"

namespace zolt::report {

namespace {
QFont baseFont(bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    return font;
}

QFont referenceFont(bool bold, int pixels)
{
    QFont font = baseFont(bold);
    font.setPixelSize(pixels);
    return font;
}
} // namespace

FontTextMeasure::FontTextMeasure()
    : m_regular(referenceFont(false, ReferencePixels)),
      m_bold(referenceFont(true, ReferencePixels)), m_regularMetrics(m_regular),
      m_boldMetrics(m_bold)
{
}

qreal FontTextMeasure::width(const QString &text, qreal fontSize, bool bold) const
{
    const QFontMetricsF &metrics = bold ? m_boldMetrics : m_regularMetrics;
    // For example, an advance of 500 at the reference size gives 50 at fontSize 10.
    return metrics.horizontalAdvance(text) * fontSize / ReferencePixels;
}

qreal FontTextMeasure::lineHeight(qreal fontSize) const
{
    // Line height always comes from the regular metrics, whether or not the text is bold.
    return m_regularMetrics.lineSpacing() * fontSize / ReferencePixels;
}

QFont FontTextMeasure::font(qreal pointSize, bool bold)
{
    QFont font = baseFont(bold);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace zolt::report
