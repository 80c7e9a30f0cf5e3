/*
 * Implements the annex command: options are validated into a Request, then for each requested
 * annex number the annex is built from AnnexCatalog, printed to PDF either at --out or as a copy
 * in the workspace's AP folder, and optionally published to the Portal da Transparência. The
 * exercise year is not an option; it is read from CADCLI before printing and replaces the
 * placeholder year. A failure in one annex is reported on err without stopping the others, and the
 * exit code is the highest one met.
 */
#include "cli/AnnexCommand.h"

#include "annexes/AnnexCatalog.h"
#include "annexes/AnnexError.h"
#include "annexes/AnnexOutput.h"
#include "annexes/AnnexPrinter.h"
#include "annexes/PortalPublisher.h"
#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "cli/SuiteDatabase.h"
#include "data/SqlGateway.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/ImplementationSettings.h"
#include "shell/config/NativePath.h"
#include "shell/config/PathCodes.h"

#include <QDir>
#include <QRegularExpression>

namespace zolt::cli {

using namespace annexes;

QString AnnexCommand::summary() const
{
    return QStringLiteral("imprime um anexo do TCE-PI do mês em PDF (cópia na pasta do portal) "
                          "e o publica no Portal da Transparência quando pedido");
}

namespace {

// One parsed invocation: the annex numbers to print, the filters handed to every annex, the --out
// path, whether to publish and the user checked for publishing.
struct Request
{
    QList<int> numbers;
    AnnexSelection selection;
    QString out;
    bool publish = false;
    QString user;
};

// Joins the numbers with the last one after "e": {1, 2, 3} gives "1, 2 e 3".
QString numberList(const QList<int> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

// The options as a request; a message for the user when one is wrong.
std::optional<QString> parseRequest(const OptionParser &parser, Request &request)
{
    request.selection.period = AnnexPeriod(2000, 1); // the year is the client record's, later
    // monthOf gives 0 for text it cannot read as a month; the length check also rejects texts
    // longer than two characters, such as "001".
    const int month = AnnexPeriod::monthOf(parser.value(QStringLiteral("month")));
    if (month == 0 || parser.value(QStringLiteral("month")).trimmed().size() > 2)
        return QStringLiteral("Mês inválido: informe --month de 01 a 12.");
    request.selection.period = AnnexPeriod(2000, month);
    // --all takes the list AnnexCatalog::withoutQuestions gives; otherwise --number must name one
    // annex.
    if (parser.isSet(QStringLiteral("all"))) {
        request.numbers = AnnexCatalog::withoutQuestions();
    } else {
        bool ok = false;
        const int number = parser.value(QStringLiteral("number")).toInt(&ok);
        // A number that does not parse, or that the catalog cannot create, is refused with the
        // list of all printable numbers.
        if (!ok || !AnnexCatalog::create(number))
            return QStringLiteral("Anexo inválido: esta versão imprime os anexos %1.")
                .arg(numberList(AnnexCatalog::numbers()));
        request.numbers = {number};
    }
    // Every catalog annex's question is answered, not only the requested ones: the selection
    // member its answer pointer-to-member names becomes true exactly when its flag was given.
    for (int number : AnnexCatalog::numbers())
        if (const std::optional<AnnexQuestion> question = AnnexCatalog::create(number)->question())
            request.selection.*(question->answer) = parser.isSet(question->option);
    if (parser.isSet(QStringLiteral("entity"))) {
        bool ok = false;
        const int entity = parser.value(QStringLiteral("entity")).toInt(&ok);
        // Two-digit codes only, zero-padded: --entity 7 becomes "07".
        if (!ok || entity < 0 || entity > 99)
            return QStringLiteral("Entidade inválida: informe --entity de 00 a 99 (00 = "
                                  "consolidado).");
        request.selection.CodEmp = QStringLiteral("%1").arg(entity, 2, 10, QLatin1Char('0'));
    }
    if (parser.isSet(QStringLiteral("link"))) {
        // GROUP or GROUP.CODE, one to three digits each: "100.001" gives group "100" and code
        // "001", while "100" leaves the code empty.
        static const QRegularExpression link(QStringLiteral("^(\\d{1,3})(?:\\.(\\d{1,3}))?$"));
        const QRegularExpressionMatch match = link.match(parser.value(QStringLiteral("link")));
        if (!match.hasMatch())
            return QStringLiteral("Vínculo inválido: informe --link GRUPO ou GRUPO.CODIGO "
                                  "(ex.: 100 ou 100.001).");
        request.selection.linkGroup = match.captured(1);
        request.selection.linkCode = match.captured(2);
    }
    request.selection.cashOnly = parser.isSet(QStringLiteral("cash-only"));
    request.selection.hideDiscounts = parser.isSet(QStringLiteral("hide-discounts"));
    const bool both =
        parser.isSet(QStringLiteral("both")) ||
        (parser.isSet(QStringLiteral("budget")) && parser.isSet(QStringLiteral("extra")));
    // None of the three flags: budget only; --extra alone: extra only; --budget with --extra, or
    // --both: both.
    request.selection.budget = both || !parser.isSet(QStringLiteral("extra"));
    request.selection.extraBudget = both || parser.isSet(QStringLiteral("extra"));
    request.selection.account = parser.value(QStringLiteral("account")).trimmed();
    if (parser.isSet(QStringLiteral("unit"))) {
        request.selection.warehouseOption = 0;
        request.selection.unitCode = parser.value(QStringLiteral("unit")).trimmed();
    }
    request.out = parser.value(QStringLiteral("out"));
    // One output file cannot hold several annexes, so --out is refused with more than one number.
    if (!request.out.isEmpty() && request.numbers.size() > 1)
        return QStringLiteral("--out vale para um anexo só; com --all os PDFs vão para a pasta "
                              "do portal.");
    // A request for annex 16 alone has no portal copy, so it must name a file with --out.
    if (request.out.isEmpty() && request.numbers == QList<int>{16})
        return QStringLiteral("O anexo XVI (Metas e Prioridades) não tem cópia na pasta do "
                              "portal: informe --out ARQUIVO.pdf.");
    request.publish = parser.isSet(QStringLiteral("publish"));
    request.user = parser.value(QStringLiteral("user"));
    // Without --user the login name from the USER environment variable is used.
    if (request.user.isEmpty())
        request.user = qEnvironmentVariable("USER");
    return std::nullopt;
}

// Publishes one printed annex after two checks, each failing with StoppedByCheck and a message on
// err: the annex and selection must be publishable, then PODE_PUBLICAR must allow the client and
// user, with the right read from the program folder's settings.
int publish(const config::Workspace &workspace, const QSqlDatabase &db, const Annex &annex,
            const Request &request, const AnnexPrinter::Printed &printed, const QString &path,
            QTextStream &out, QTextStream &err)
{
    if (!AnnexPrinter::publishable(annex, request.selection)) {
        err << QStringLiteral("%1 não publicado: só a impressão sem filtro de vínculo vai para o "
                              "Portal da Transparência.")
                   .arg(annex.label())
            << Qt::endl;
        return ExitCode::StoppedByCheck;
    }
    const PublishRight right = PublishRight::fromSettings(workspace.programFolder());
    if (!PortalPublisher::PODE_PUBLICAR(db, right, request.user,
                                        workspace.settings().designTimeUser)) {
        err << QStringLiteral("%1 não publicado: o cliente não publica no Portal da "
                              "Transparência (CADCLI.TRANSP_WEB) ou o usuário não tem a "
                              "permissão ([Portal] PermissaoPublicar de %2).")
                   .arg(annex.label(), config::ImplementationSettings::fileName())
            << Qt::endl;
        return ExitCode::StoppedByCheck;
    }
    // path is the PDF that printOne has already written.
    PortalPublisher::PUBLICA_RELATORIO(
        db, AnnexPrinter::publishRequest(annex, request.selection, printed.frame, path));
    out << QStringLiteral("Publicado no Portal da Transparência: %1 (%2)")
               .arg(annex.publishingTitle(), request.selection.period.monthItem())
        << Qt::endl;
    return ExitCode::Ok;
}

// Builds one annex, shows its notice, prints it, writes the PDF, and publishes only when --publish
// was given; the PDF is always written before any publishing.
int printOne(const config::Workspace &workspace, const QSqlDatabase &db, int number,
             const Request &request, QTextStream &out, QTextStream &err)
{
    const std::unique_ptr<Annex> annex = AnnexCatalog::create(number);
    const QString notice = annex->notice(db, request.selection);
    if (!notice.isEmpty())
        err << QStringLiteral("Aviso: ")
            << QString(notice).replace(QLatin1Char('\r'), QLatin1Char('\n')) << Qt::endl;
    const AnnexPrinter::Printed printed = AnnexPrinter::print(db, *annex, request.selection);
    QString path = request.out;
    // Without --out the copy goes under the workspace's AP folder, and writeCopy returns the name
    // it chose.
    if (path.isEmpty())
        path = AnnexPrinter::writeCopy(*annex, request.selection, printed,
                                       workspace.folder(QStringLiteral("AP")));
    else
        AnnexOutput::writePdf(printed.pages, path, annex->title());
    out << QStringLiteral("%1: %2").arg(annex->label(), QDir::toNativeSeparators(path)) << Qt::endl;
    return request.publish ? publish(workspace, db, *annex, request, printed, path, out, err)
                           : ExitCode::Ok;
}

// request is taken by value so its placeholder year can be replaced by the client's exercise.
int runAnnexes(const config::Workspace &workspace, Request request, QTextStream &out,
               QTextStream &err)
{
    const std::unique_ptr<data::FirebirdConnection> connection = workspace.openSuiteDatabase();
    const QSqlDatabase db = connection->database();
    const int year = data::SqlGateway::scalar(db, QStringLiteral("ler o exercício do cliente"),
                                              QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI"))
                         .toInt();
    // A missing or empty MEXER reads as 0 and stops the run with Failure before anything is
    // printed.
    if (year < 1900) {
        err << QStringLiteral("O registro do cliente (CADCLI) não tem o exercício (MEXER).")
            << Qt::endl;
        return ExitCode::Failure;
    }
    request.selection.period = AnnexPeriod(year, request.selection.period.month());
    int result = ExitCode::Ok;
    for (int number : std::as_const(request.numbers)) {
        try {
            const int code = printOne(workspace, db, number, request, out, err);
            // Exit codes rise with severity (0 printed, 3 refused, 70 failure), so max keeps the
            // worst: a refused publish followed by a failed annex ends as 70.
            result = std::max(result, code);
        } catch (const AnnexError &error) {
            err << error.message() << Qt::endl;
            result = ExitCode::Failure;
        }
    }
    return result;
}

} // namespace

// Declares the options, adds one flag per catalog annex that asks a question, then validates in
// order: parser errors, stray arguments, the --all/--number/--month combination, and parseRequest;
// only then is the workspace opened.
int AnnexCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(
        name(),
        summary() + QStringLiteral(".\nLê o banco do exercício do ZOLT.INI da pasta do programa "
                                   "(ZOLT_HOME). Sem --out o PDF vai para a pasta AP/PORTAL/<ano>/ "
                                   "com o nome do anexo, do mês, da entidade e do vínculo.\n"
                                   "Anexos: 1 conciliação bancária, 2 almoxarifado, 3 e 4 RPPS, "
                                   "5 receita, 6 despesa, 7 livro caixa, 8 empenhos emitidos, 9 "
                                   "pagamentos, 10 créditos "
                                   "adicionais, 12 restos a "
                                   "pagar, 13 transferências dos consorciados, 14 processo "
                                   "seletivo, 15 convênios, 16 metas e prioridades.\n"
                                   "Códigos de saída: 0 impresso (e publicado), 3 publicação "
                                   "recusada, 64 opção inválida, 70 falha."));
    parser.addOptions({
        {"number", "número do anexo", "N"},
        {"all", "todos os anexos sem perguntas da janela"},
        {"month", "mês de referência, 01 a 12", "MM"},
        {"entity", "entidade (00 = consolidado, o padrão)", "NN"},
        {"link", "filtro de vínculo: grupo ou grupo.código (ex.: 100.001)", "G[.C]"},
        {"account", "anexo I: só esta conta bancária", "CONTA"},
        {"unit", "anexo II: só esta unidade/setor (código do almoxarifado)", "COD"},
        {"cash-only", "anexo VII: só as contas caixa (plano 3111... ou banco 000)"},
        {"hide-discounts", "anexo VII: sem os lançamentos de descontos"},
        {"budget", "anexo IX: pagamentos orçamentários (o padrão)"},
        {"extra", "anexo IX: pagamentos extra-orçamentários"},
        {"both", "anexo IX: pagamentos orçamentários e extra-orçamentários"},
        {"out", "grava o PDF neste arquivo em vez da pasta do portal", "ARQUIVO.pdf"},
        {"publish", "publica no Portal da Transparência (se o cliente publica e o usuário pode)"},
        {"user", "usuário do sistema, para a permissão de publicar (padrão: $USER)", "NOME"},
    });
    for (int number : AnnexCatalog::numbers())
        if (const std::optional<AnnexQuestion> question = AnnexCatalog::create(number)->question())
            parser.addFlag(question->option, question->optionHelp);
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    if (!parser.positional().isEmpty())
        return parser.usageError(
            err, QStringLiteral("Argumento inesperado: %1").arg(parser.positional().first()));
    // Equal isSet results mean both or neither of --all and --number were given; either is a usage
    // error, as is a missing --month.
    if (parser.isSet(QStringLiteral("all")) == parser.isSet(QStringLiteral("number")) ||
        !parser.isSet(QStringLiteral("month")))
        return parser.usageError(err, QStringLiteral("Informe --month e --number N ou --all."));
    Request request;
    if (const std::optional<QString> problem = parseRequest(parser, request))
        return parser.usageError(err, *problem);
    // The printing runs with the workspace that inWorkspace supplies.
    return inWorkspace(err, [&](const config::Workspace &workspace) {
        return runAnnexes(workspace, request, out, err);
    });
}

} // namespace zolt::cli
