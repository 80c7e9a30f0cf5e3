#pragma once

#include "report/ReportDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>

namespace zolt::report {

// A column of a table report: its share of the printable width and how its cells align.
struct TableColumn
{
    qreal weight = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// One cell of a line. It starts after the cells before it and covers `span` columns. A heading
// cell or a wrapped cell breaks at "\n" and between words; any other cell stays on one line.
struct TableCell
{
    QString text;
    int span = 1;
    std::optional<Qt::Alignment> alignment; // the column's when not given
    bool bold = false;
    bool wrap = false;

    static TableCell spanning(const QString &text, int span, bool bold = false)
    {
        TableCell cell;
        cell.text = text;
        cell.span = span;
        cell.bold = bold;
        return cell;
    }
};

struct TableLine
{
    QList<TableCell> cells;
    bool shaded = false;    // a light band behind the line
    bool ruleAbove = false; // a thin rule over the whole width
    bool ruleBelow = false;
};

// A group of a report with what it prints before and after its lines. A section holds either
// detail lines or child sections (or both, the details first).
struct TableSection
{
    QList<TableLine> header;
    QList<TableLine> details;
    QList<TableSection> children;
    QList<TableLine> footer;
    bool newPage = false;      // starts on a page of its own (unless the page is still empty)
    bool keepTogether = false; // moves whole to the next page when it does not fit the rest

    bool isEmpty() const;
    int detailCount() const;
};

// A small table of its own (title, headings, rows) printed in the summary.
struct SummaryTable
{
    QString title;
    QList<TableColumn> columns;
    QList<TableLine> headings;
    QList<TableLine> rows;
};

struct Signatory
{
    QString name;
    QString role;
};

// What every page carries on top: the logo, client name and address, extra lines, the title
// and, at the right, the report's label ("ANEXO I") over "Página N de M".
struct TableReportHeader
{
    QByteArray logo; // image file bytes (PNG, JPEG ...); none when empty or unreadable
    QString clientName;
    QString addressLine;
    QStringList lines;
    QString title;
    QStringList linesAfterTitle; // "Referência : Março de 2014", "Entidade: ..."
    QString label;
};

// A report as data: a tree of sections under headings repeated on every page, then the
// summary (totals, small tables, signatures). TableLayouter lays it on pages; the renderer
// paints the pages.
struct TableReport
{
    Orientation orientation = Orientation::Portrait;
    qreal fontSize = 7.5; // points
    TableReportHeader header;
    QList<TableColumn> columns;
    QList<TableLine> headings; // repeated under the page header
    TableSection body;
    QList<TableLine> totals;
    QList<SummaryTable> tables;
    QString signatureTitle; // over the signature block ("Responsável p/ Almoxarifado")
    QList<Signatory> signatures;
    QString noDataText = QStringLiteral("Nenhum registro encontrado.");
};

} // namespace zolt::report
