#include "cli/CliLog.h"

#include <atomic>
#include <cstdio>

namespace zolt::cli {

Q_LOGGING_CATEGORY(lcCli, "zolt.cli")

namespace {

std::atomic<bool> g_verbose{false};

void writeWhenAsked(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg && !CliLog::verbose())
        return;
    // A headless session has no runtime folder; Qt would say so on every start.
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

} // namespace

void CliLog::install()
{
    g_verbose = !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
    qInstallMessageHandler(writeWhenAsked);
}

void CliLog::setVerbose(bool verbose)
{
    g_verbose = verbose;
}

bool CliLog::verbose()
{
    return g_verbose.load();
}

} // namespace zolt::cli
