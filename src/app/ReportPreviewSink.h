#pragma once

#include "sagres/checks/CheckReportSink.h"

class QWidget;

namespace zolt::shell {
class Prompter;
}

namespace zolt::app {

// The generation window's reports of the checks: each one in the screen preview, which can
// print it and save it as PDF; the run goes on when the preview is closed.
class ReportPreviewSink : public sagres::CheckReportSink
{
public:
    ReportPreviewSink(shell::Prompter &prompter, QWidget *parent)
        : m_prompter(prompter), m_parent(parent)
    {
    }

    void show(const report::ReportDocument &document, const QString &monthFolder) override;

private:
    shell::Prompter &m_prompter;
    QWidget *m_parent;
};

} // namespace zolt::app
