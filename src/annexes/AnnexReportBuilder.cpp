/*
 * Builds an annex report as data. The shared frame (logo, client, resolution, title, reference and
 * entity lines, signatures) fills the header, and the annex itself supplies the body. The annex
 * hooks run in a fixed order: query, rowStep on each row, prepare on the whole list, its builder
 * for the body, totals from the grand group, summarize, and complete. rowsOf turns any statement
 * into rows keyed by upper-case column names and is also reachable from annex code.
 */
#include "annexes/AnnexReportBuilder.h"

#include "data/RunSnapshot.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"

#include <QSqlField>
#include <QSqlRecord>

namespace zolt::annexes {

QList<Annex::Row> AnnexReportBuilder::rowsOf(const QSqlDatabase &db, const QString &purpose,
                                             const AnnexQuery &query,
                                             const std::function<void(Annex::Row &)> &each)
{
    // An empty statement runs nothing and returns no rows; build then prints the form without
    // lines or totals.
    if (query.sql.isEmpty())
        return {}; // a blank form
    QSqlQuery result = data::SqlGateway::run(db, purpose, query.sql, query.values);
    // The record once: the driver describes the statement again each time it is asked for it,
    // which cost more than the whole query on a listing of thousands of rows.
    const QSqlRecord record = result.record();
    QStringList names;
    QList<QSqlField> fields;
    for (int i = 0; i < record.count(); ++i) {
        // Column names are upper-cased so that annex code can look up keys the same way whatever
        // case the driver reports.
        names << record.fieldName(i).toUpper();
        fields << record.field(i);
    }
    QList<Annex::Row> rows;
    while (result.next()) {
        Annex::Row row;
        for (int i = 0; i < names.size(); ++i)
            row.insert(names[i], data::SqlValue::normalized(fields[i], result.value(i)));
        // The callback sees the row before it is stored and may change it in place.
        if (each)
            each(row);
        rows.append(std::move(row));
    }
    data::SqlGateway::checkAfterRead(result, purpose);
    return rows;
}

report::TableReport AnnexReportBuilder::build(const QSqlDatabase &db, const Annex &annex,
                                              const AnnexSelection &selection)
{
    // Annexes that do not use the selection get their frame from a default AnnexSelection, which
    // is the consolidated entity; the reference line still uses the caller's period.
    return build(db, annex, selection,
                 AnnexFrame::read(db, annex.usesSelection() ? selection : AnnexSelection()));
}

report::TableReport AnnexReportBuilder::build(const QSqlDatabase &db, const Annex &annex,
                                              const AnnexSelection &selection,
                                              const AnnexFrame &frame)
{
    data::RunSnapshot snapshot(db);
    report::TableReport report;
    report.orientation = annex.orientation();
    report.header.logo = frame.logo;
    report.header.clientName = frame.clientName;
    report.header.addressLine = frame.addressLine;
    report.header.lines = {AnnexFrame::resolutionText()};
    report.header.title = annex.title();
    report.header.linesAfterTitle = {frame.referenceLine(selection.period), frame.entityLine()};
    report.header.label = annex.label();
    report.columns = annex.columns();
    report.headings = annex.headings();
    report.signatures = frame.signatories;

    // prepare receives the full list read by rowsOf, after rowStep has already run on each row.
    const QList<Annex::Row> rows =
        annex.prepare(db, selection,
                      rowsOf(db, QStringLiteral("ler os dados do anexo ") + annex.roman(),
                             annex.query(selection), annex.rowStep(db, selection)));
    report::SectionBuilder::Group grand;
    // The builder fills grand with the whole-report group as it lays out the body; totals reads it
    // next.
    report.body = annex.builder(selection).build(rows, &grand);
    // Totals are added only when at least one row exists, so a blank form has no totals line.
    if (!rows.isEmpty())
        report.totals = annex.totals(grand);
    annex.summarize(db, selection, report);
    // complete runs last, after summarize, so it sees the body, totals and summary already in
    // place.
    annex.complete(report, selection, frame);
    snapshot.end();
    return report;
}

} // namespace zolt::annexes
