#pragma once

#include "annexes/Annex.h"
#include "annexes/AnnexFrame.h"
#include "annexes/PortalPublisher.h"
#include "report/ReportPage.h"
#include "report/TableReport.h"

#include <QSqlDatabase>
#include <QString>

namespace zolt::annexes {

// The steps of printing an annex that the window and the command line share: build and lay
// out the report, write its PDF copy, and say what to publish.
class AnnexPrinter
{
public:
    struct Printed
    {
        AnnexFrame frame;
        report::TableReport report;
        report::PagedReport pages;
    };

    // Reads the data and lays the annex out with the report font (needs a QGuiApplication).
    // Throws AnnexError and data::DatabaseError.
    static Printed print(const QSqlDatabase &db, const Annex &annex,
                         const AnnexSelection &selection);

    // The PDF copy under the "AP" folder (apFolder/PORTAL/<year>/<name>); returns its path.
    // Throws AnnexError when the folder or the file cannot be written.
    static QString writeCopy(const Annex &annex, const AnnexSelection &selection,
                             const Printed &printed, const QString &apFolder);

    // Only a full print (no link filter) of an annex that keeps a copy goes to the portal: a
    // filtered print would replace the full one there.
    static bool publishable(const Annex &annex, const AnnexSelection &selection)
    {
        return annex.keepsCopy() && !(annex.usesLink() && selection.linkFiltered());
    }
    // The portal row of the print: the chosen entity, or the client's for the consolidated one.
    static PublishRequest publishRequest(const Annex &annex, const AnnexSelection &selection,
                                         const AnnexFrame &frame, const QString &pdfPath);
};

} // namespace zolt::annexes
