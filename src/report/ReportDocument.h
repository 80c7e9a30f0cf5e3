#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>

namespace zolt::report {

enum class Orientation { Portrait, Landscape };

// A column of the detail band. Widths are weights: the columns share the printable width in
// proportion to them.
struct ReportColumn
{
    QString title; // printed under the page header on every page; no title line when all empty
    qreal weight = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool summed = false; // totalled in group footers and in the summary band
};

// One cell of a band line. It starts at its column and covers `span` columns.
struct ReportCell
{
    QString label; // printed bold before the text ("TIPO: ")
    QString text;
    int span = 1;
    bool wrap = false; // a memo: the text wraps inside the cell and the line grows
    bool bold = false;
    std::optional<qint64> amount; // hundredths; summed when the column is summed

    static ReportCell money(qint64 hundredths);
};

// A line of a band: cells from the first column on.
struct ReportLine
{
    QList<ReportCell> cells;
};

// One record of the report. All its lines are kept on one page when they fit on one.
struct ReportRow
{
    QString group; // a change of group opens a group header (and closes the previous footer)
    QList<ReportLine> lines;
};

// What every page header carries.
struct ReportHeader
{
    QString clientName;
    QString addressLine;
    QStringList lines; // further header lines ("Exercício: 2014", the entity, the reference)
    QString title;
};

// A report as data: the layouter turns it into pages, the renderer paints the pages.
struct ReportDocument
{
    Orientation orientation = Orientation::Portrait;
    qreal fontSize = 8; // points
    ReportHeader header;
    QList<ReportColumn> columns;
    QList<ReportRow> rows;
    bool groupFooters = false;
    QString groupFooterLabel = QStringLiteral("Total");
    QString summaryTotalLabel = QStringLiteral("Total Geral");
    QList<ReportLine> summary; // after the last row (signatures); totals come first
    bool ruleBetweenRows = false;
    QString noDataText = QStringLiteral("Nenhum registro encontrado.");

    bool hasSums() const;
    // The columns' printable text of an amount: "#,0.00;-#,0.00" with the Brazilian separators.
    static QString formatAmount(qint64 hundredths);
};

} // namespace zolt::report
