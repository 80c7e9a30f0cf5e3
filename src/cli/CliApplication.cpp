/*
 * Holds the sub-commands, prints the general usage, and sends a command line to the command whose
 * name matches its first argument. An optional -v comes first, and help and version are answered
 * directly. A command's result passes through endedBy, which turns a Failure into Interrupted once
 * a termination request has come.
 */
#include "cli/CliApplication.h"

#include "cli/AgentsCommand.h"
#include "cli/AnnexCommand.h"
#include "cli/BalanceCommand.h"
#include "cli/CliLog.h"
#include "cli/ConfigCommand.h"
#include "cli/CreateDbCommand.h"
#include "cli/DemoCommand.h"
#include "cli/DiffCommand.h"
#include "cli/ExitCode.h"
#include "cli/GenerateCommand.h"
#include "cli/OpeningCheckCommand.h"
#include "cli/SummaryCommand.h"
#include "cli/UnrelatedCommand.h"
#include "cli/ValidateCommand.h"
#include "data/TerminationRequest.h"
#include "util/ProgramVersion.h"

namespace zolt::cli {

CliApplication::CliApplication()
{
    // The order here is the order of the usage list; lookup takes the first command whose name
    // matches.
    m_commands.push_back(std::make_unique<DemoCommand>());
    m_commands.push_back(std::make_unique<CreateDbCommand>());
    m_commands.push_back(std::make_unique<ConfigCommand>());
    m_commands.push_back(std::make_unique<GenerateCommand>());
    m_commands.push_back(std::make_unique<UnrelatedCommand>());
    m_commands.push_back(std::make_unique<AgentsCommand>());
    m_commands.push_back(std::make_unique<BalanceCommand>());
    m_commands.push_back(std::make_unique<OpeningCheckCommand>());
    m_commands.push_back(std::make_unique<AnnexCommand>());
    m_commands.push_back(std::make_unique<ValidateCommand>());
    m_commands.push_back(std::make_unique<SummaryCommand>());
    m_commands.push_back(std::make_unique<DiffCommand>());
}

QString CliApplication::usage() const
{
    QString text = QStringLiteral("Uso: zolt-tcepi-cli [-v] COMANDO [opções]\n\n"
                                  "Gera e confere as prestações de contas do SAGRES (TCE-PI) sem "
                                  "interface gráfica.\n\nComandos:\n");
    for (const auto &command : m_commands)
        text += QStringLiteral("  %1  %2\n").arg(command->name(), -10).arg(command->summary());
    text += QStringLiteral("\n\"zolt-tcepi-cli COMANDO --help\" mostra as opções de um comando.\n"
                           "-v (--verbose) antes do comando mostra também as mensagens de "
                           "diagnóstico do programa na saída de erros.\n\n");
    text += exitCodeHelp();
    return text;
}

int CliApplication::run(const QStringList &given, QTextStream &out, QTextStream &err)
{
    QStringList arguments = given;
    // -v counts only as the very first argument; anywhere later it goes to the command.
    if (!arguments.isEmpty() && (arguments.first() == QLatin1String("-v") ||
                                 arguments.first() == QLatin1String("--verbose"))) {
        CliLog::setVerbose(true);
        arguments.removeFirst();
    }
    // No command at all is BadUsage with the usage on err, while asked-for help goes to out with
    // Ok.
    if (arguments.isEmpty()) {
        err << usage();
        return ExitCode::BadUsage;
    }
    const QString first = arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        out << usage();
        return ExitCode::Ok;
    }
    if (first == QLatin1String("--version")) {
        out << QStringLiteral("zolt-tcepi-cli %1").arg(util::programVersion()) << Qt::endl;
        return ExitCode::Ok;
    }
    for (const auto &command : m_commands) {
        if (command->name() != first)
            continue;
        // The command gets only the arguments after its name.
        return endedBy(command->run(arguments.mid(1), out, err), err);
    }
    err << QStringLiteral("Comando desconhecido: %1").arg(first) << Qt::endl << usage();
    return ExitCode::BadUsage;
}

// A command that did its work keeps its own code even when Ctrl+C came in its last moments
// (a delivery generated with errors is still generated and recorded); one that failed because
// the request cut a statement short reports the interruption.
int CliApplication::endedBy(int code, QTextStream &err)
{
    // Only Failure is turned into Interrupted, and only after a termination request; any other
    // code, Ok included, stands.
    if (!data::TerminationRequest::requested() || code != ExitCode::Failure)
        return code;
    err << QStringLiteral("Interrompido.") << Qt::endl;
    return ExitCode::Interrupted;
}

} // namespace zolt::cli
