/*
 * Lists the budget revenues, deductions and economic categories that still lack a valid court
 * code, as found by UnrelatedCodes::find in the exercise database and the TD tables folder. run
 * parses the single --csv flag and rejects any positional argument. It then opens the suite
 * database inside the workspace and sends each list problem to the error stream. The rendered
 * listing goes to the output stream. Pending items do not change the exit code.
 */
#include "cli/UnrelatedCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "cli/SuiteDatabase.h"
#include "util/TextTable.h"

namespace zolt::cli {

namespace {

using relationships::UnrelatedCodes;

// Seven column titles, in the same order as the values cells() returns; the two must change
// together or columns shift under the wrong titles.
const QStringList kHeader = {
    QStringLiteral("TIPO"),    QStringLiteral("ENTIDADE"), QStringLiteral("FICHA/CATEGORIA"),
    QStringLiteral("CÓDIGO"),  QStringLiteral("NOME"),     QStringLiteral("CÓDIGO TCE"),
    QStringLiteral("SITUAÇÃO")};

// Field order must match kHeader.
QStringList cells(const UnrelatedCodes::Item &item)
{
    return {item.kind, item.entity, item.key, item.code, item.name, item.courtCode, item.reason};
}

QString help()
{
    return QStringLiteral(
        "Lista o que ainda falta relacionar com os códigos do TCE antes de uma remessa: "
        "receitas orçamentárias e deduções sem código do TCE (ou com um código que não está na "
        "tabela TCEPI_RECEITAORC_2015.XML) e categorias econômicas sem subelemento (ou com um "
        "que não está em TCEPI_SUBELEMDESP_2014.XML). São as linhas que as janelas de "
        "relacionamento mostram em vermelho. Lê o banco do exercício do ZOLT.INI (ZOLT_HOME) e "
        "as tabelas do TCE da pasta TD; não grava nada.\n\nSaída: uma tabela de texto, ou CSV "
        "separado por \";\" com --csv. Código de saída 0 também quando há pendências.");
}

} // namespace

QString UnrelatedCommand::summary() const
{
    return QStringLiteral("lista receitas e categorias econômicas ainda sem código do TCE");
}

// The header is always the first row, so CSV output of an empty result is the header line alone.
// Text output of three items is the header and three aligned lines, then "3 pendência(s).".
QString UnrelatedCommand::render(const UnrelatedCodes::Result &result, bool csv)
{
    QList<QStringList> rows{kHeader};
    for (const UnrelatedCodes::Item &item : result.items)
        rows << cells(item);
    // CSV is returned before the empty check, so a CSV reader never gets the plain-sentence
    // messages below.
    if (csv)
        return util::TextTable::csv(rows);
    // With a court table missing or unreadable only the empty codes were judged.
    if (result.items.isEmpty())
        return result.listProblems.isEmpty()
                   ? QStringLiteral("Nenhuma pendência de relacionamento.\n")
                   : QStringLiteral("Nenhum código vazio; os códigos informados não foram "
                                    "conferidos com a tabela do TCE.\n");
    QString text;
    for (const QString &line : util::TextTable::alignedLines(rows))
        text += line + QLatin1Char('\n');
    text += QStringLiteral("%1 pendência(s).\n").arg(result.items.size());
    return text;
}

int UnrelatedCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(name(), help());
    parser.addOptions({{"csv", "lista em CSV (separado por \";\") em vez de tabela de texto"}});
    // When parse yields a code, the run ends with it before the workspace or database is touched.
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    if (!parser.positional().isEmpty())
        return parser.usageError(
            err, QStringLiteral("Argumento inesperado: %1").arg(parser.positional().first()));
    return inWorkspace(err, [&](const config::Workspace &workspace) {
        const std::unique_ptr<data::FirebirdConnection> connection = workspace.openSuiteDatabase();
        const QString tables = workspace.folder(QStringLiteral("TD"));
        const UnrelatedCodes::Result result = UnrelatedCodes::find(connection->database(), tables);
        // Problems go to the error stream so that the output stream holds only the listing, which
        // keeps CSV output machine-readable.
        for (const QString &problem : result.listProblems)
            err << problem << Qt::endl;
        out << render(result, parser.isSet(QStringLiteral("csv")));
        // Ok even when items were listed: pending relationships are a result, not a failure.
        return ExitCode::Ok;
    });
}

} // namespace zolt::cli
