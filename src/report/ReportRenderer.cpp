/*
 * Paints a PagedReport on a paged device, scaling its point coordinates to the device's dots. On
 * each page the fills, images, rules and texts are drawn in that order, so each later kind paints
 * over the earlier ones. writePdf() opens an atomic file and sets a QPdfWriter to pageLayout(). It
 * then paints and commits the file, and each of its failures becomes a ReportError.
 */
#include "report/ReportRenderer.h"

#include "report/FontTextMeasure.h"
#include "report/ReportError.h"
#include "util/AtomicFileWriter.h"

#include <QDir>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace zolt::report {

// Zero margins, so the layout's coordinates are measured from the paper's corner.
QPageLayout ReportRenderer::pageLayout(Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                            : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}

void ReportRenderer::paint(const PagedReport &report, QPagedPaintDevice &device, QPainter &painter)
{
    // The layout is in points; the device counts in its own dots. Fonts are given in points
    // and the device resolves them itself, so only positions are scaled.
    const qreal scale = device.logicalDpiX() / 72.0;
    // The device already holds the first page, so newPage() is called only before the following
    // ones. Example scale: at 300 dpi a point is 300 / 72 ≈ 4.17 dots.
    for (int page = 0; page < report.pageCount(); ++page) {
        if (page > 0)
            device.newPage();
        paintPage(report.pages[page], scale, painter);
    }
}

void ReportRenderer::paintPage(const ReportPage &page, qreal scale, QPainter &painter)
{
    for (const QRectF &fill : page.fills)
        painter.fillRect(QRectF(fill.topLeft() * scale, fill.size() * scale),
                         QColor(232, 232, 232));
    for (const PlacedImage &image : page.images) {
        const QImage picture = QImage::fromData(image.bytes);
        if (picture.isNull())
            continue; // an unreadable logo leaves its place empty
        // The image fits its rect keeping its aspect ratio and is anchored at the rect's top left.
        const QSizeF fitted = QSizeF(picture.size()).scaled(image.rect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(image.rect.topLeft() * scale, fitted * scale), picture);
    }
    painter.setPen(QPen(Qt::black, 0.5 * scale));
    for (const QLineF &rule : page.rules)
        painter.drawLine(QLineF(rule.p1() * scale, rule.p2() * scale));
    for (const PlacedText &text : page.texts) {
        painter.setFont(FontTextMeasure::font(text.fontSize, text.bold));
        const QRectF rect(text.rect.topLeft() * scale, text.rect.size() * scale);
        // Every PlacedText is a single line placed at its rect's top, matching the layouter's
        // one-line slices.
        painter.drawText(rect, int(text.alignment | Qt::AlignTop | Qt::TextSingleLine), text.text);
    }
}

void ReportRenderer::writePdf(const PagedReport &report, const QString &path, const QString &title)
{
    util::AtomicFileWriter file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(file.failureMessage());
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("ZOLT TCE-PI"));
        writer.setPageLayout(pageLayout(report.orientation));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(QStringLiteral("Não foi possível gerar o PDF \"%1\".")
                                  .arg(QDir::toNativeSeparators(path)));
        paint(report, writer, painter);
        painter.end();
    }
    try {
        file.commit();
    } catch (const util::FileWriteError &e) {
        throw ReportError(e.message());
    }
}

} // namespace zolt::report
