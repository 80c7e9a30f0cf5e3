/*
 * Lists one account's debit, credit and balance per month for the balance command. run checks the
 * options, then hands the workspace to check. check looks the entity up in TABEMPRESA and fills
 * the unit and the consolidated flag as the window would. It then asks AccountBalanceCheck for the
 * rows and prints them tab-separated. Bad input ends as BadUsage; an empty result with every input
 * filled ends as NothingToExport.
 */
#include "cli/BalanceCommand.h"

#include "cli/CliPrompter.h"
#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "cli/SuiteDatabase.h"
#include "corrections/AccountBalanceCheck.h"
#include "data/QueryReader.h"
#include "sagres/GenerationForm.h"
#include "shell/config/ConfigError.h"
#include "util/TextRoutines.h"

namespace zolt::cli {

using corrections::AccountBalanceCheck;

QString BalanceCommand::summary() const
{
    return QStringLiteral("confere o saldo de uma conta contábil mês a mês conforme o diário "
                          "(débito, crédito e saldo por mês)");
}

namespace {

// The journal's account column.
constexpr int kAccountDigits = 21;

int check(const config::Workspace &workspace, const OptionParser &parser, QTextStream &out,
          QTextStream &err)
{
    const std::unique_ptr<data::FirebirdConnection> connection = workspace.openSuiteDatabase();
    AccountBalanceCheck::Request request;
    request.account = parser.value(QStringLiteral("account"));
    request.entity = parser.value(QStringLiteral("entity")).trimmed();
    request.unit = parser.value(QStringLiteral("unit")).trimmed();
    // As the window's entity search fills them: the entity's court code, and the consolidated
    // box ticked for a city hall.
    bool ok = false;
    // A non-numeric entity leaves ok false, so no query runs and the empty result below reports
    // the entity as not found.
    const int entity = request.entity.toInt(&ok);
    const data::QueryReader::Result row =
        ok ? data::QueryReader::read(
                 connection->database(),
                 QStringLiteral("SELECT CODAUDESP, TIPO FROM TABEMPRESA WHERE EMPRESA = ?"),
                 QVariantList{entity})
           : data::QueryReader::Result{};
    // The window picks the entity from a list; here a code that names none is bad input.
    if (row.rows.isEmpty()) {
        err << sagres::GenerationForm::entityNotFoundText(request.entity) << Qt::endl;
        return ExitCode::BadUsage;
    }
    // An explicit --unit wins. Otherwise a nonzero CODAUDESP becomes the unit, and a zero one
    // leaves the unit empty, which later turns an empty result into BadUsage.
    if (request.unit.isEmpty() && row.rows.first().value(0).toLongLong() != 0)
        request.unit = QString::number(row.rows.first().value(0).toLongLong());
    const QString type = row.rows.first().value(1).toString().trimmed();
    // Only a TIPO of "1" after trimming can be consolidated, and --no-consolidated turns it off
    // even then; any other type is never consolidated.
    request.consolidated =
        type == QLatin1String("1") && !parser.isSet(QStringLiteral("no-consolidated"));
    CliPrompter prompter(err, QString());
    AccountBalanceCheck balance(connection->database(), prompter);
    // "Nothing found" only once every input passed the window's checks; an incomplete
    // account is bad input like a missing entity.
    const bool complete = util::SO_NUMEROS(request.account).size() > 8;
    // A failed view is NothingToExport only when it returned no rows and the account is complete
    // and entity, unit and type are all filled. A failed view that left rows, or any missing
    // input, is BadUsage.
    if (!balance.view(request))
        return balance.rows().isEmpty() && complete && !request.entity.isEmpty() &&
                       !request.unit.isEmpty() && !type.isEmpty()
                   ? ExitCode::NothingToExport
                   : ExitCode::BadUsage;
    // One header line, then one line per row with the three amounts through
    // AccountBalanceCheck::formatMoney; balco is trimmed, titco printed as it stands.
    out << QStringLiteral("M.\tCONTA\tTÍTULO\tDÉBITO\tCRÉDITO\tSALDO") << Qt::endl;
    for (const AccountBalanceCheck::Row &row : balance.rows()) {
        out << row.movimento.toString() << '\t' << row.balco.trimmed() << '\t' << row.titco << '\t'
            << AccountBalanceCheck::formatMoney(row.debit) << '\t'
            << AccountBalanceCheck::formatMoney(row.credi) << '\t'
            << AccountBalanceCheck::formatMoney(row.accountBalance) << Qt::endl;
    }
    return ExitCode::Ok;
}

} // namespace

int BalanceCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(
        name(),
        summary() + QStringLiteral(".\nLê o banco do exercício do ZOLT.INI da pasta do programa "
                                   "(ZOLT_HOME). Saída: uma linha por mês e conta (13 e 14: "
                                   "movimentos de encerramento, 0: outros) e a linha TOTAL.\n"
                                   "Códigos de saída: 0 listado, 2 nenhum lançamento para a conta, "
                                   "64 dados inválidos, 70 falha."));
    parser.addOptions({
        {"account", "conta contábil com os nove dígitos (ex.: 1.1.1.1.1.02.00)", "CONTA"},
        {"entity", "número da entidade contábil", "N"},
        {"unit", "código SAGRES da unidade gestora (padrão: o da entidade)", "UG"},
        {"no-consolidated", "prefeitura: só a entidade e a entidade 0, sem as demais da "
                            "unidade gestora"},
    });
    // A value from parse means the parser already ended the command; that code is returned as is.
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    if (!parser.positional().isEmpty())
        return parser.usageError(
            err, QStringLiteral("Argumento inesperado: %1").arg(parser.positional().first()));
    // Both options are checked here, before any workspace or database is opened.
    if (!parser.isSet(QStringLiteral("account")) || !parser.isSet(QStringLiteral("entity")))
        return parser.usageError(err, QStringLiteral("Informe --account e --entity."));
    // The window's mask holds no more; a longer one would reach the engine and fail there.
    if (util::SO_NUMEROS(parser.value(QStringLiteral("account"))).size() > kAccountDigits)
        return parser.usageError(err, QStringLiteral("Conta contábil longa demais: %1 (no máximo "
                                                     "%2 dígitos).")
                                          .arg(parser.value(QStringLiteral("account")))
                                          .arg(kAccountDigits));
    // check relies on what was checked above: --account and --entity are set, there are no
    // positional arguments, and the account is within kAccountDigits.
    return inWorkspace(err, [&](const config::Workspace &workspace) {
        return check(workspace, parser, out, err);
    });
}

} // namespace zolt::cli
