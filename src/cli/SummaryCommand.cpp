/*
 * Writes the sign-off summary PDF for a month folder that was already generated, reading the
 * totals and the validation from the documents themselves. run first checks that exactly one
 * folder was given, that it exists, that it holds at least one delivery document and that the
 * schemas open; each failure here is a usage error. It then reads the figures in one pass, builds
 * the summary table, writes it as PDF and prints it as text. It returns Ok when every validation
 * result is valid and GeneratedWithErrors otherwise.
 */
#include "cli/SummaryCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "delivery/SignOffSummary.h"
#include "report/ReportError.h"
#include "validation/SchemaSet.h"
#include "validation/SchemaValidator.h"

#include <QDir>
#include <QFileInfo>

namespace zolt::cli {

QString SummaryCommand::summary() const
{
    return QStringLiteral("escreve o resumo para conferência e assinatura (RESUMO.PDF) de uma "
                          "pasta de mês já gerada");
}

int SummaryCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(
        name(),
        summary() + QStringLiteral(".\nUso: summary PASTA [--out ARQUIVO.PDF] [--schemas "
                                   "PASTA_XSD]. Os totais são lidos dos próprios documentos; "
                                   "cada documento é validado pelos esquemas. Códigos de saída: "
                                   "0 resumo escrito e documentos válidos, 1 resumo escrito com "
                                   "documento inválido ou ausente, 64 uso incorreto, 70 falha ao "
                                   "escrever o PDF."));
    parser.addValueOption(QStringLiteral("out"),
                          QStringLiteral("onde escrever o PDF (padrão: PASTA/RESUMO.PDF)"),
                          QStringLiteral("ARQUIVO.PDF"));
    parser.addValueOption(QStringLiteral("schemas"),
                          QStringLiteral("pasta com os arquivos .xsd a usar"),
                          QStringLiteral("PASTA_XSD"));
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    const QStringList positional = parser.positional();
    // With two or more positionals, the second one is named as unexpected.
    if (positional.size() != 1)
        return parser.usageError(
            err, positional.isEmpty()
                     ? QStringLiteral("Informe a pasta do mês.")
                     : QStringLiteral("Argumento inesperado: %1").arg(positional.at(1)));
    const QString folder = positional.first();
    if (!QDir(folder).exists())
        return parser.usageError(err, QStringLiteral("Pasta não encontrada: %1").arg(folder));
    // One delivery document present as a file is enough. A folder with none is refused before the
    // schemas are loaded.
    const bool any = std::any_of(
        validation::SchemaValidator::deliveryDocuments().begin(),
        validation::SchemaValidator::deliveryDocuments().end(),
        [&](const QString &file) { return QFileInfo(QDir(folder).filePath(file)).isFile(); });
    if (!any)
        return parser.usageError(
            err, QStringLiteral("A pasta %1 não contém documentos do SAGRES.").arg(folder));
    validation::SchemaValidator validator;
    QString error;
    // --schemas replaces the default schema folder. A folder that fails to open is reported with
    // the validator's message as a usage error.
    if (!validator.open(parser.isSet(QStringLiteral("schemas"))
                            ? parser.value(QStringLiteral("schemas"))
                            : validation::SchemaSet::defaultFolder(),
                        &error))
        return parser.usageError(err, error);
    // run collects the validation results filled in by read and is then passed to build together
    // with the figures.
    delivery::RunRecord run;
    // One pass over each document gives its figures, its hash and its validation.
    const delivery::DeliveryFigures figures =
        delivery::DeliveryFigures::read(folder, &validator, &run.validation);
    const report::TableReport summary = delivery::SignOffSummary::build(figures, run);
    // Without --out, the PDF goes into the month folder itself under SignOffSummary's file name.
    const QString path = parser.isSet(QStringLiteral("out"))
                             ? parser.value(QStringLiteral("out"))
                             : QDir(folder).filePath(delivery::SignOffSummary::fileName());
    try {
        delivery::SignOffSummary::writePdf(summary, path);
    } catch (const report::ReportError &e) {
        err << QStringLiteral("Não foi possível escrever o resumo %1: %2").arg(path, e.message())
            << Qt::endl;
        return ExitCode::Failure;
    }
    // The text and the saved path are printed only after the PDF has been written.
    out << delivery::SignOffSummary::toText(summary);
    out << QStringLiteral("Resumo gravado em %1").arg(QDir::toNativeSeparators(path)) << Qt::endl;
    // all_of over an empty list is true, so a run with no validation results exits with Ok.
    const bool allValid =
        std::all_of(run.validation.begin(), run.validation.end(),
                    [](const validation::DocumentResult &r) { return r.valid(); });
    return allValid ? ExitCode::Ok : ExitCode::GeneratedWithErrors;
}

} // namespace zolt::cli
