#pragma once

#include "report/ReportDocument.h"

#include <QString>

namespace zolt::sagres {

// Where the reports of the consistency checks go: the window previews them (print, save as
// PDF), the command-line tool writes each one as a PDF file into the month's output folder.
class CheckReportSink
{
public:
    virtual ~CheckReportSink() = default;

    // monthFolder: the run's month output folder (it may not exist yet).
    virtual void show(const report::ReportDocument &document, const QString &monthFolder) = 0;
};

} // namespace zolt::sagres
