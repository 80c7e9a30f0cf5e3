/*
 * Implements createdb. Exactly one of --suite or --plan names the database to create, and the
 * optional --user and --password-file fill in the credentials. DatabaseCreator then runs the
 * matching built-in schema script at that location. An engine error becomes user text on err with
 * ExitCode::Failure; success prints the connection string to out.
 */
#include "cli/CreateDbCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "data/DatabaseCreator.h"
#include "data/DatabaseError.h"
#include "data/SchemaScripts.h"
#include "shell/EngineMessages.h"

#include <QFile>

namespace zolt::cli {

QString CreateDbCommand::summary() const
{
    return QStringLiteral("cria o banco do exercício (--suite) ou o banco do plano de contas "
                          "(--plan) a partir dos scripts do programa");
}

int CreateDbCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(name(), summary());
    parser.addOptions({
        {"suite", "banco do exercício a criar (arquivo ou servidor:arquivo)", "BANCO"},
        {"plan", "banco do plano de contas a criar (arquivo ou servidor:arquivo)", "BANCO"},
        {"user", "usuário do banco (padrão SYSDBA)", "USUARIO"},
        {"password-file", "arquivo com a senha do banco (padrão: a senha padrão do Firebird)",
         "ARQUIVO"},
    });
    if (const auto early = parser.parse(arguments, out, err))
        return *early;

    const QString suite = parser.value(QStringLiteral("suite"));
    const QString plan = parser.value(QStringLiteral("plan"));
    // Refuses both options and also neither: the two isEmpty results must differ.
    if (suite.isEmpty() == plan.isEmpty())
        return parser.usageError(err, QStringLiteral("Informe --suite ou --plan (um dos dois)."));

    data::Credentials credentials;
    // Only the options that are given override the fields of the default-constructed Credentials.
    if (parser.isSet(QStringLiteral("user")))
        credentials.user = parser.value(QStringLiteral("user"));
    if (parser.isSet(QStringLiteral("password-file"))) {
        QFile file(parser.value(QStringLiteral("password-file")));
        if (!file.open(QIODevice::ReadOnly))
            return parser.usageError(
                err, QStringLiteral("Não foi possível ler \"%1\".").arg(file.fileName()));
        // The whole file, trimmed, is the password, so a trailing line break in the file is not
        // part of it.
        credentials.password = QString::fromUtf8(file.readAll()).trimmed();
    }

    // The one non-empty option chooses both the location and the script: the plan script when
    // --suite is empty, the suite script otherwise.
    const data::DatabaseLocation location(suite.isEmpty() ? plan : suite);
    try {
        data::DatabaseCreator(credentials)
            .create(location,
                    suite.isEmpty() ? data::SchemaScripts::plan() : data::SchemaScripts::suite());
    } catch (const data::DatabaseError &error) {
        err << shell::EngineMessages::forUser(error.message()) << Qt::endl;
        return ExitCode::Failure;
    }
    out << QStringLiteral("criado: %1").arg(location.connectionString()) << Qt::endl;
    return ExitCode::Ok;
}

} // namespace zolt::cli
