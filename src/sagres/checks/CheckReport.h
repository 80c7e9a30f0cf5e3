#pragma once

#include "report/ReportClient.h"
#include "report/ReportDocument.h"

#include <QString>
#include <QVariant>

namespace zolt::sagres {

// The frame shared by the reports of the consistency checks: the client record's header
// ("Exercício: " + year, name, address, CNPJ) and the report's title, and the helpers that
// turn query values into cells.
class CheckReport
{
public:
    static report::ReportDocument
    frame(const report::ReportClient &client, const QString &title,
          report::Orientation orientation = report::Orientation::Portrait);

    // The PDF file name of a report: its title with the characters a file name cannot hold
    // replaced, followed by ".pdf".
    static QString fileName(const QString &title);

    static report::ReportCell text(const QVariant &value, int span = 1);
    static report::ReportCell labelled(const QString &label, const QVariant &value, int span = 1,
                                       bool wrap = false);
    // A money cell from a NUMERIC value (exact text or number).
    static report::ReportCell money(const QVariant &value);
    // A wide text line across every column of the document (a heading or an explanation).
    static report::ReportRow wideRow(const report::ReportDocument &document, const QString &text,
                                     bool bold = false);
    // "dd/mm/yyyy", empty for a null date.
    static QString date(const QVariant &value);
    // Hundredths of a NUMERIC value, read from its exact text.
    static qint64 hundredths(const QVariant &value);
};

} // namespace zolt::sagres
