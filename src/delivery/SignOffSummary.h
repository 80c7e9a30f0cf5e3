#pragma once

#include "delivery/DeliveryFigures.h"
#include "delivery/RunRecord.h"
#include "report/TableReport.h"

namespace zolt::delivery {

// The page an accountant signs before a delivery leaves the office: the entity, the month and
// who generated it; per document its records per layout, its size, SHA-256 and schema result;
// the journal's items per account-detail kind with their debit and credit totals; the totals of
// commitments, payments, withholdings and carried-over payables; the checks, questions and
// errors of the run; lines for the accountant's and the manager's signatures.
class SignOffSummary
{
public:
    static constexpr int listedLines = 100; // errors and schema complaints listed before "e mais"

    static report::TableReport build(const DeliveryFigures &figures, const RunRecord &run);
    // Lays the summary out and writes it as a PDF (complete or not at all). Throws ReportError.
    static void writePdf(const report::TableReport &summary, const QString &path);

    // The same summary as plain text, one line per report line, for a terminal.
    static QString toText(const report::TableReport &summary);

    static QString fileName() { return QStringLiteral("RESUMO.PDF"); }
    // The payments the journal carries: credits of the commitment and carried-over payment
    // details.
    static qint64 payments(const DeliveryFigures &figures);
};

} // namespace zolt::delivery
