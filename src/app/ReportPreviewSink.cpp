/*
 * Shows each check report in a modal preview; exec blocks the run until the user closes it, and
 * the month folder is not used.
 */
#include "app/ReportPreviewSink.h"

#include "app/ReportPreviewDialog.h"

namespace zolt::app {

void ReportPreviewSink::show(const report::ReportDocument &document, const QString &)
{
    ReportPreviewDialog preview(document, m_prompter, m_parent);
    preview.setWindowTitle(document.header.title);
    preview.exec();
}

} // namespace zolt::app
