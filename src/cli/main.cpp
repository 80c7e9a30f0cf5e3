#include "data/AttachProbe.h"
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
        if (zolt::data::TerminationRequest::requested()) {
            err << QStringLiteral("Interrompido.") << Qt::endl;
            return zolt::data::AttachProbe::exitCode(130);
        }
        out.flush();
        err.flush();
        return zolt::data::AttachProbe::exitCode(code);
    } catch (const std::exception &error) {
        err << QString::fromLocal8Bit(error.what()) << Qt::endl;
        return zolt::data::AttachProbe::exitCode(zolt::cli::ExitCode::Failure);
    }
}
