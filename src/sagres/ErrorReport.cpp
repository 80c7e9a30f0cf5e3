/*
 * Lays out the error log as a portrait report, with a header from the client's details and two
 * unlabelled columns. Each entry becomes a block of three lines, with a rule between blocks.
 * fromFile loads the saved log first, so a load failure ends before any layout.
 */
#include "sagres/ErrorReport.h"

namespace zolt::sagres {

using report::Orientation;
using report::ReportCell;
using report::ReportClient;
using report::ReportColumn;
using report::ReportDocument;
using report::ReportLine;
using report::ReportRow;

namespace {
// One cell with a label before its text, spanning span columns, and wrapped when wrap is set.
ReportCell labelled(const QString &label, const QString &text, int span, bool wrap)
{
    ReportCell cell;
    cell.label = label;
    cell.text = text;
    cell.span = span;
    cell.wrap = wrap;
    return cell;
}
} // namespace

ReportDocument ErrorReport::build(const ErrorLog &log, const ReportClient &client)
{
    ReportDocument document;
    document.orientation = Orientation::Portrait;
    document.header.clientName = client.name;
    document.header.addressLine = client.address;
    // The CNPJ line is left out when the client has none; the exercise line is always written,
    // even with an empty year.
    if (!client.cnpj.isEmpty())
        document.header.lines.append(QStringLiteral("CNPJ: ") + client.cnpj);
    document.header.lines.append(QStringLiteral("Exercício: ") + client.year);
    document.header.title = title();
    document.columns = {ReportColumn{QString(), 3, Qt::AlignLeft, false},
                        ReportColumn{QString(), 2, Qt::AlignLeft, false}};
    document.ruleBetweenRows = true;
    // The entries come in the log's own order: group (SEQ), then key (ID).
    for (const ErrorEntry &entry : log.entries()) {
        ReportRow row;
        row.lines.append(ReportLine{{labelled(QStringLiteral("TIPO: "), entry.TIPO, 1, false),
                                     labelled(QStringLiteral("ID: "), entry.ID, 1, false)}});
        // ERRO and SOLUÇÃO span both columns and wrap, while TIPO and ID share the first line with
        // one column each.
        row.lines.append(ReportLine{{labelled(QStringLiteral("ERRO:"), entry.ERRO, 2, true)}});
        row.lines.append(
            ReportLine{{labelled(QStringLiteral("SOLUÇÃO: "), entry.SOLUCAO, 2, true)}});
        document.rows.append(row);
    }
    return document;
}

ReportDocument ErrorReport::fromFile(const QString &programFolder, const ReportClient &client)
{
    return build(ErrorLog::load(programFolder), client);
}

} // namespace zolt::sagres
