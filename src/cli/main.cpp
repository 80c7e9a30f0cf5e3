#include "cli/CliApplication.h"
#include "cli/CliLog.h"
#include "cli/ExitCode.h"
#include "cli/InterruptDeadline.h"
#include "data/AttachProbe.h"
#include "data/FirebirdEnvironment.h"
#include "data/TerminationRequest.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    // First, before any thread: Ctrl+C must reach the tool whatever the database client does.
    zolt::data::TerminationRequest::installOnOwnThread();
    zolt::data::FirebirdEnvironment::prepare();
    // Reports are written as PDF files, which needs fonts and so a GUI application; the tool
    // never shows a window, so it runs on the offscreen platform unless told otherwise.
    zolt::cli::CliLog::install();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zolt-tcepi-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Ctrl+C ends the tool within a second even when the database does not answer.
    zolt::cli::InterruptDeadline deadline;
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
