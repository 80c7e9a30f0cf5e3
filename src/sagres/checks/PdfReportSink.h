#pragma once

#include "sagres/checks/CheckReportSink.h"

#include <QStringList>
#include <functional>

namespace zolt::sagres {

// Writes each report of the checks as a PDF file into the month's output folder (created when
// missing), named after the report's title; a later report of the same title replaces the
// earlier file. Needs a GUI application object for the fonts (the offscreen platform will do).
class PdfReportSink : public CheckReportSink
{
public:
    using Written = std::function<void(const QString &path)>;

    explicit PdfReportSink(Written written = {}) : m_written(std::move(written)) {}

    // Throws report::ReportError or GenerationError when the file cannot be written.
    void show(const report::ReportDocument &document, const QString &monthFolder) override;

    const QStringList &paths() const { return m_paths; }

private:
    Written m_written;
    QStringList m_paths;
};

} // namespace zolt::sagres
