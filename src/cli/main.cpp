#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/AttachProbe.h"
#include "data/FirebirdEnvironment.h"
#include "data/TerminationRequest.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

// A headless session has no runtime folder; the GUI application object (needed for the fonts of
// the PDF reports) would say so on every start, which is of no use to the tool's user.
void dropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

} // namespace

int main(int argc, char **argv)
{
    zolt::data::FirebirdEnvironment::prepare();
    zolt::data::TerminationRequest::install();
    // Reports are written as PDF files, which needs fonts and so a GUI application; the tool
    // never shows a window, so it runs on the offscreen platform unless told otherwise.
    qInstallMessageHandler(dropRuntimeFolderWarning);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zolt-tcepi-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        zolt::cli::CliApplication cli;
        const int code = cli.run(QCoreApplication::arguments().mid(1), out, err);
        out.flush();
        err.flush();
        return zolt::data::AttachProbe::exitCode(code);
    } catch (const std::exception &error) {
        err << QString::fromLocal8Bit(error.what()) << Qt::endl;
        return zolt::data::AttachProbe::exitCode(zolt::cli::ExitCode::Failure);
    }
}
