/*
 * Implements the "agentes" command: parses its single --csv flag, rejects stray arguments, then
 * reads the agent listing from the workspace's suite database and writes it as a table or as CSV.
 */
#include "cli/AgentsCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "cli/SuiteDatabase.h"
#include "registry/AgentListing.h"

namespace zolt::cli {

QString AgentsCommand::summary() const
{
    return QStringLiteral("lista os agentes políticos, gestores e ordenadores de despesa com "
                          "seus períodos e pendências (tabela, ou CSV com --csv)");
}

int AgentsCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(name(), summary());
    parser.addFlag(QStringLiteral("csv"),
                   QStringLiteral("escreve CSV separado por ponto e vírgula em vez da tabela"));
    // When parse returns a code, the command stops with it.
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    if (!parser.positional().isEmpty())
        return parser.usageError(
            err, QStringLiteral("Argumento inesperado: %1").arg(parser.positional().first()));
    return inWorkspace(err, [&](const config::Workspace &workspace) {
        // The connection lives only for this lambda; the rows are read before it goes out of
        // scope.
        const std::unique_ptr<data::FirebirdConnection> connection = workspace.openSuiteDatabase();
        const QList<registry::AgentListingRow> rows =
            registry::AgentListing::read(connection->database());
        out << (parser.isSet(QStringLiteral("csv")) ? registry::AgentListing::csv(rows)
                                                    : registry::AgentListing::table(rows));
        // Flushed here so the listing is written before the command returns.
        out.flush();
        return ExitCode::Ok;
    });
}

} // namespace zolt::cli
