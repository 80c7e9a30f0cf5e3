/*
 * Loads the saved error log as a report document and wraps it in a preview dialog, with a waiting
 * splash up meanwhile. prepare() returns the dialog or tells the user why there is none; run()
 * shows it modally.
 */
#include "app/ErrorReportCommand.h"

#include "app/ReportPreviewDialog.h"
#include "app/WaitSplash.h"
#include "sagres/ErrorReport.h"
#include "shell/Prompter.h"
#include "util/DataPacket.h"

#include <QApplication>

namespace zolt::app {

std::unique_ptr<ReportPreviewDialog> ErrorReportCommand::prepare(const report::ReportClient &client,
                                                                 const QString &programFolder,
                                                                 shell::Prompter &prompter,
                                                                 QWidget *parent)
{
    WaitSplash splash(parent);
    splash.show();
    // Lets the splash paint before the load holds up the event loop.
    QApplication::processEvents();
    try {
        const report::ReportDocument document =
            sagres::ErrorReport::fromFile(programFolder, client);
        return std::make_unique<ReportPreviewDialog>(document, prompter, parent);
    } catch (const util::DataPacketError &error) {
        // Closed before the message box opens, so the splash does not stay up behind it.
        splash.close();
        prompter.message(error.message(), QStringLiteral("Erro"), shell::MessageIcon::Error);
    }
    return nullptr;
}

void ErrorReportCommand::run(const report::ReportClient &client, const QString &programFolder,
                             shell::Prompter &prompter, QWidget *parent)
{
    if (auto preview = prepare(client, programFolder, prompter, parent))
        preview->exec();
}

} // namespace zolt::app
