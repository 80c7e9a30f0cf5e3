/*
 * Runs the print path that the window and the command line share. print reads the frame and the
 * report inside one snapshot, then lays the pages out once the snapshot has ended. writeCopy saves
 * those pages as a PDF under the AP folder. publishRequest describes the portal row for that PDF.
 * Callers pass the Printed result from print on to the other two.
 */
#include "annexes/AnnexPrinter.h"

#include "annexes/AnnexOutput.h"
#include "annexes/AnnexReportBuilder.h"
#include "data/RunSnapshot.h"
#include "report/FontTextMeasure.h"
#include "report/TableLayouter.h"

#include <QDir>

namespace zolt::annexes {

AnnexPrinter::Printed AnnexPrinter::print(const QSqlDatabase &db, const Annex &annex,
                                          const AnnexSelection &selection)
{
    Printed printed;
    // One snapshot for the frame and every statement of the annex: they agree with each other
    // and none pays for a commit of its own.
    data::RunSnapshot snapshot(db);
    // whole carries only the period, with the default entity "00", so annexes that do not use the
    // selection get the consolidated frame and signatories.
    AnnexSelection whole;
    whole.period = selection.period;
    printed.frame = AnnexFrame::read(db, annex.usesSelection() ? selection : whole);
    printed.report = AnnexReportBuilder::build(db, annex, selection, printed.frame);
    // The snapshot ends before layout, because laying the pages out reads nothing more from the
    // database.
    snapshot.end();
    const report::FontTextMeasure measure;
    printed.pages = report::TableLayouter(measure).layout(printed.report);
    return printed;
}

QString AnnexPrinter::writeCopy(const Annex &annex, const AnnexSelection &selection,
                                const Printed &printed, const QString &apFolder)
{
    // The folder uses the frame's year, which is the client's working year, not the period's year.
    const QString path = QDir(AnnexOutput::portalFolder(apFolder, printed.frame.year))
                             .filePath(AnnexOutput::fileName(annex, selection));
    AnnexOutput::writePdf(printed.pages, path, annex.title());
    return path;
}

PublishRequest AnnexPrinter::publishRequest(const Annex &annex, const AnnexSelection &selection,
                                            const AnnexFrame &frame, const QString &pdfPath)
{
    PublishRequest request;
    request.year = frame.year;
    // The consolidated print is filed under the client's CADCLI.EMPRESA entity; otherwise under
    // the chosen entity's number.
    request.entity = selection.consolidated() ? frame.clientEntity : selection.entity();
    request.code = annex.code();
    request.title = annex.publishingTitle();
    request.period = selection.period.monthItem();
    request.pdfPath = pdfPath;
    return request;
}

} // namespace zolt::annexes
