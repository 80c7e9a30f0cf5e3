#include "data/FirebirdEnvironment.h"
#include "data/TerminationRequest.h"
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    zolt::data::FirebirdEnvironment::prepare();
    zolt::data::TerminationRequest::install();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zolt-tcepi-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        zolt::cli::CliApplication cli;
        const int code = cli.run(QCoreApplication::arguments().mid(1), out, err);
        // A command that finished its work before the request keeps its own code; one that
        // failed because of it reports the interruption.
        if (zolt::data::TerminationRequest::requested() && code != zolt::cli::ExitCode::Ok &&
            code != zolt::cli::ExitCode::Interrupted) {
            err << QStringLiteral("Interrompido.") << Qt::endl;
            return zolt::cli::ExitCode::Interrupted;
        }
        out.flush();
        err.flush();
        return code;
    } catch (const std::exception &error) {
        err << QString::fromLocal8Bit(error.what()) << Qt::endl;
        return zolt::cli::ExitCode::Failure;
    }
}
