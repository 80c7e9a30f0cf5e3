/*
 * Runs the two opening-entry analyses against the suite database and prints their results as
 * tab-separated tables, without changing anything. run parses the options, refuses any positional
 * argument and hands analyse to inWorkspace, which loads the workspace and turns database or
 * configuration failures into the failure exit code. analyse prints each section with its count, a
 * header only when the section has rows, and one line per row. The exit code is Ok only when both
 * analyses find nothing.
 */
#include "cli/OpeningCheckCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "cli/SuiteDatabase.h"
#include "corrections/OpeningBankTypeAnalysis.h"
#include "corrections/OpeningUnitAnalysis.h"

namespace zolt::cli {

using corrections::OpeningBankTypeAnalysis;
using corrections::OpeningUnitAnalysis;

QString OpeningCheckCommand::summary() const
{
    return QStringLiteral("lista o que as correções da abertura do diário alterariam (tipos de "
                          "contas bancárias e unidades dos restos), sem alterar nada");
}

namespace {

int analyse(const config::Workspace &workspace, QTextStream &out)
{
    // The connection stays in scope until both analyses on db have run and been printed.
    const std::unique_ptr<data::FirebirdConnection> connection = workspace.openSuiteDatabase();
    const QSqlDatabase db = connection->database();
    const QList<OpeningBankTypeAnalysis::Difference> banks = OpeningBankTypeAnalysis::analyse(db);
    out << QStringLiteral("Contas Bancárias com Diferença no Diário: %1").arg(banks.size())
        << Qt::endl;
    if (!banks.isEmpty())
        out << QStringLiteral("UG\tBANCO\tAGENCIA\tCONTA\tTIPO CONTAS\tTIPO DIARIO\tLINHAS")
            << Qt::endl;
    for (const auto &d : banks) {
        // A null contaTipo adds " (nulo)" after the journal type, so a null type reads differently
        // from an empty one.
        out << d.ug << '\t' << d.banco << '\t' << d.agencia << '\t' << d.conta << '\t' << d.tipo
            << '\t' << d.journalType
            << (d.contaTipo.isNull() ? QStringLiteral(" (nulo)") : QString()) << '\t' << d.rows
            << Qt::endl;
    }
    const OpeningUnitAnalysis::Result units = OpeningUnitAnalysis::analyse(db);
    out << Qt::endl
        << QStringLiteral("Restos com Diferença de Unidade Orçamentária no Diário: %1")
               .arg(units.differences.size())
        << Qt::endl;
    if (!units.differences.isEmpty())
        out << QStringLiteral("UG\tEMPENHO\tANO\tUNIDADE CONTAS\tUNIDADE DIARIO") << Qt::endl;
    for (const auto &d : units.differences)
        out << d.ug << '\t' << d.empenho << '\t' << d.ano << '\t' << d.codlo << '\t'
            << d.journalCodlo << Qt::endl;
    out << Qt::endl
        << QStringLiteral("Empenhos não Encontrados na Execução: %1").arg(units.notFound.size())
        << Qt::endl;
    if (!units.notFound.isEmpty())
        out << QStringLiteral("EMPRESA\tUNIDADE\tEMPENHO\tANO\tPODE EXCLUIR ?\tSALDO 63\tSALDO 53")
            << Qt::endl;
    // empresa and ano are converted with toString, unlike the other fields. The deletable column
    // shows "SIM" or stays empty.
    for (const auto &nf : units.notFound)
        out << nf.empresa.toString() << '\t' << nf.codlo << '\t' << nf.empenho << '\t'
            << nf.ano.toString() << '\t' << (nf.deletable ? QStringLiteral("SIM") : QString())
            << '\t' << nf.balance63 << '\t' << nf.balance53 << Qt::endl;
    // Any bank row, or a units result that is not empty, gives StoppedByCheck, the "há diferenças"
    // code the help text lists.
    return banks.isEmpty() && units.isEmpty() ? ExitCode::Ok : ExitCode::StoppedByCheck;
}

} // namespace

int OpeningCheckCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(
        name(), summary() + QStringLiteral(".\nLê o banco do exercício do ZOLT.INI da pasta do "
                                           "programa (ZOLT_HOME). Códigos de saída: 0 nada a "
                                           "corrigir, 3 há diferenças (as verificações de "
                                           "janeiro parariam), 70 falha."));
    // parse returns a code only when help was shown or the options were wrong, and the command
    // ends with that code.
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    // The command takes no positional arguments; only the first extra one is named in the error.
    if (!parser.positional().isEmpty())
        return parser.usageError(
            err, QStringLiteral("Argumento inesperado: %1").arg(parser.positional().first()));
    return inWorkspace(err,
                       [&](const config::Workspace &workspace) { return analyse(workspace, out); });
}

} // namespace zolt::cli
