#pragma once

#include "annexes/Annex.h"
#include "annexes/AnnexSelection.h"
#include "report/ReportPage.h"

#include <QString>

namespace zolt::annexes {

// Where an annex's PDF copy goes and how it is written: under the "AP" folder, in
// PORTAL/<year>/, named after the annex, the month, the entity and the link filter, so that
// the chamber's annex never replaces the city hall's and a filtered print never replaces the
// full one.
class AnnexOutput
{
public:
    // apFolder/PORTAL/<year>/
    static QString portalFolder(const QString &apFolder, const QString &year);
    // "TCEPI_ANX01_03.PDF" for the consolidated entity without a link filter;
    // "TCEPI_ANX01_03_E02.PDF" for entity 02; "..._V100.PDF" or "..._V100.001.PDF" with a link.
    static QString fileName(const Annex &annex, const AnnexSelection &selection);

    // Writes the laid-out annex to path through the atomic writer, creating the folder. Throws
    // AnnexError naming the folder or file when either cannot be written (the old copy stays).
    static void writePdf(const report::PagedReport &pages, const QString &path,
                         const QString &title);
};

} // namespace zolt::annexes
