#pragma once

#include "annexes/Annex.h"
#include "annexes/AnnexFrame.h"
#include "report/TableReport.h"

#include <QSqlDatabase>

namespace zolt::annexes {

// Builds an annex's report as data: the frame every annex shares (logo, client, resolution,
// title, reference and entity lines, "ANEXO N", page numbers, signatures, no-data notice) around
// the annex's own groups and lines.
class AnnexReportBuilder
{
public:
    // Reads the frame, runs the annex's query and builds the report. Throws AnnexError for a
    // choice the data cannot satisfy and data::DatabaseError when a statement fails.
    static report::TableReport build(const QSqlDatabase &db, const Annex &annex,
                                     const AnnexSelection &selection);
    static report::TableReport build(const QSqlDatabase &db, const Annex &annex,
                                     const AnnexSelection &selection, const AnnexFrame &frame);

    // The rows of a statement, each column by its name in upper case.
    // each, when given, works on every row as it is read.
    static QList<Annex::Row> rowsOf(const QSqlDatabase &db, const QString &purpose,
                                    const AnnexQuery &query,
                                    const std::function<void(Annex::Row &)> &each = {});
};

} // namespace zolt::annexes
