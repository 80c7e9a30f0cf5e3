#pragma once

#include "annexes/AnnexFrame.h"
#include "annexes/AnnexSelection.h"
#include "report/SectionBuilder.h"
#include "report/TableReport.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace zolt::annexes {

// The statement of an annex and its bound values.
struct AnnexQuery
{
    QString sql;
    QVariantList values;
};

// A Yes/No question an annex puts before printing; the answer is a choice of the selection. The
// command line takes it as an option that answers Yes.
struct AnnexQuestion
{
    QString text;
    QString title;
    bool AnnexSelection::*answer = nullptr;
    QString option;     // "hide-cancellations"
    QString optionHelp; // what the option does, for --help
};

// One court annex: its query, its columns and its groups. The frame (AnnexReportBuilder) runs
// the query and puts the lines under the common header, with the signatures, totals and the
// no-data notice; AnnexPrinter writes the PDF copy and offers publishing.
class Annex
{
public:
    using Row = report::SectionBuilder::Row;

    virtual ~Annex() = default;

    virtual int number() const = 0;
    virtual QString roman() const = 0;
    virtual QString title() const = 0; // the title label when the report opens
    virtual QString publishingTitle() const = 0;
    virtual QString code() const { return QStringLiteral("ANX") + QString::number(number()); }
    // Annex XVI is only previewed: no copy in the portal folder, no publishing.
    virtual bool keepsCopy() const { return true; }
    // The link filter narrows the annex's data (else the annex prints the same with or without).
    virtual bool usesLink() const { return false; }
    // Annex XVI ignores the month and entity chosen: it is always the whole plan.
    virtual bool usesSelection() const { return true; }
    virtual report::Orientation orientation() const { return report::Orientation::Portrait; }

    virtual QList<report::TableColumn> columns() const = 0;
    virtual QList<report::TableLine> headings() const { return {}; }
    virtual AnnexQuery query(const AnnexSelection &selection) const = 0;
    // The question the annex list asks before printing this annex, if any.
    virtual std::optional<AnnexQuestion> question() const { return std::nullopt; }
    // A notice shown before printing (the print goes on after it); empty when there is none.
    virtual QString notice(const QSqlDatabase &db, const AnnexSelection &selection) const;
    // Work done on each row as the query hands it over, in the query's order (a running
    // balance, a line number); none by default. Called once per print, before the first row.
    virtual std::function<void(Row &)> rowStep(const QSqlDatabase &db,
                                               const AnnexSelection &selection) const;
    // Rows worked out from the query's rows (annex II's running balances); the same by default.
    virtual QList<Row> prepare(const QSqlDatabase &db, const AnnexSelection &selection,
                               QList<Row> rows) const;
    // Detail lines, groups and summed fields.
    virtual report::SectionBuilder builder(const AnnexSelection &selection) const = 0;
    // The summary's lines from the whole set's sums (only when there are rows).
    virtual QList<report::TableLine> totals(const report::SectionBuilder::Group &grand) const;
    // Lines the annex reads apart from its rows (balances, the budget law, totals of their own),
    // put into the report before complete(); nothing by default.
    virtual void summarize(const QSqlDatabase &db, const AnnexSelection &selection,
                           report::TableReport &report) const;
    // Anything else the annex adds: extra header lines, small tables, other signatures.
    virtual void complete(report::TableReport &report, const AnnexSelection &selection,
                          const AnnexFrame &frame) const;

    QString label() const { return QStringLiteral("ANEXO ") + roman(); }
    QString numberText() const
    {
        return QStringLiteral("%1").arg(number(), 2, 10, QLatin1Char('0'));
    }
};

} // namespace zolt::annexes
