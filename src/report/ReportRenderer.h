#pragma once

#include "report/ReportPage.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace zolt::report {

// Paints laid-out pages on a paged device: a PDF file, or the printer of a print preview.
class ReportRenderer
{
public:
    // A4 in the report's orientation, without margins: the layout carries its own.
    static QPageLayout pageLayout(Orientation orientation);

    // Paints every page on a device already set to pageLayout() (a printer must be set to
    // full-page mode); the painter is active on that device.
    static void paint(const PagedReport &report, QPagedPaintDevice &device, QPainter &painter);

    // Writes the report to a PDF file. The file appears only when complete, so a failure
    // never leaves a truncated PDF behind. Throws ReportError.
    static void writePdf(const PagedReport &report, const QString &path, const QString &title);

private:
    static void paintPage(const ReportPage &page, qreal scale, QPainter &painter);
};

} // namespace zolt::report
