#include "cli/AgentsCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "registry/AgentListing.h"
#include "shell/config/ConfigError.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/DatabaseFileTest.h"
#include "shell/config/ImplementationSettings.h"
#include "shell/config/PathResolver.h"

#include <QDir>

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
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    if (!parser.positional().isEmpty())
        return parser.usageError(
            err, QStringLiteral("Argumento inesperado: %1").arg(parser.positional().first()));
    try {
        const config::ConfigLocator::Location ini =
            config::ConfigLocator::locate(QStringLiteral("ZOLT.INI"));
        if (ini.filePath.isEmpty()) {
            err << QStringLiteral("Arquivo ZOLT.INI não encontrado em %1 (defina ZOLT_HOME).")
                       .arg(QDir::toNativeSeparators(ini.folder))
                << Qt::endl;
            return ExitCode::Failure;
        }
        const config::PathResolver resolver = config::PathResolver::fromZoltIni();
        const QString file = QStringLiteral("ZOLT") + resolver.keys().ano + QStringLiteral(".FDB");
        const data::DatabaseLocation location =
            config::DatabaseFileTest::location(resolver, file, QStringLiteral("B"));
        data::FirebirdConnection connection(location,
                                            config::ImplementationSettings::load().databaseAccount);
        connection.open();
        const QList<registry::AgentListingRow> rows =
            registry::AgentListing::read(connection.database());
        out << (parser.isSet(QStringLiteral("csv")) ? registry::AgentListing::csv(rows)
                                                    : registry::AgentListing::table(rows));
        out.flush();
        return ExitCode::Ok;
    } catch (const data::DatabaseError &error) {
        err << error.message() << Qt::endl;
    } catch (const config::ConfigError &error) {
        err << error.message() << Qt::endl;
    }
    return ExitCode::Failure;
}

} // namespace zolt::cli
