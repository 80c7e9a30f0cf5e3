#pragma once

#include "report/ReportClient.h"

#include <memory>

class QWidget;

namespace zolt::shell {
class Prompter;
}

namespace zolt::app {

class ReportPreviewDialog;

// "Imprimir Erros": the error log saved by the last run, previewed as its report.
class ErrorReportCommand
{
public:
    // The preview of the log in programFolder, or nullptr after telling the user why there is
    // none (no saved log, a file that is not a log). Shows the "Aguarde..." splash meanwhile.
    static std::unique_ptr<ReportPreviewDialog> prepare(const report::ReportClient &client,
                                                        const QString &programFolder,
                                                        shell::Prompter &prompter, QWidget *parent);
    // prepare() and show the preview modally.
    static void run(const report::ReportClient &client, const QString &programFolder,
                    shell::Prompter &prompter, QWidget *parent);
};

} // namespace zolt::app
