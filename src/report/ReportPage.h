#pragma once

#include "report/ReportDocument.h"

#include <QByteArray>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace zolt::report {

enum class Band {
    PageHeader,
    PageNumber,
    ColumnTitles,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    NoData
};

// A text put at its place on a page, in points from the page's top left corner.
struct PlacedText
{
    Band band = Band::Detail;
    int row = -1; // index of the document row a detail text belongs to
    QRectF rect;
    QString text;
    qreal fontSize = 8;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// An image put on a page (the client's logo), in points like the texts.
struct PlacedImage
{
    QRectF rect;
    QByteArray bytes; // the image file as stored
};

struct ReportPage
{
    QList<PlacedText> texts;
    QList<QLineF> rules;
    QList<QRectF> fills; // light shading behind lines, painted first
    QList<PlacedImage> images;

    // Document rows with any text on this page, in order, each once.
    QList<int> rows() const;
    QStringList textsOf(Band band) const;
};

// A report laid out on pages, ready to be painted on any device.
struct PagedReport
{
    QSizeF pageSize; // points
    Orientation orientation = Orientation::Portrait;
    QList<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
};

} // namespace zolt::report
