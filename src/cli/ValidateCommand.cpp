/*
 * Validates the fixed set of month documents in a folder against a folder of XSD schemas through
 * SchemaValidator. run checks its input in order: exactly one folder argument, the folder exists,
 * at least one document is present, and the schemas open. Any of these failing is reported as a
 * usage error. Each document is then validated in documentNames order, and report prints its
 * outcome. A missing document counts as a problem just like an invalid one, and any problem
 * changes the exit code.
 */
#include "cli/ValidateCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "validation/SchemaSet.h"
#include "validation/SchemaValidator.h"

#include <QDir>
#include <QFileInfo>

namespace zolt::cli {

using validation::DocumentResult;
using validation::SchemaSet;
using validation::SchemaValidator;

QString ValidateCommand::summary() const
{
    return QStringLiteral("valida os documentos XML de uma pasta de mês contra os esquemas XSD "
                          "(os do programa, ou os de --schemas)");
}

// Built once on first call; the list order is the order of both the validation and the printed
// lines.
const QStringList &ValidateCommand::documentNames()
{
    static const QStringList names = {QStringLiteral("CadastrosAuxiliares.xml"),
                                      QStringLiteral("LancamentosContabeis.xml"),
                                      QStringLiteral("EmpenhoseRP.xml")};
    return names;
}

namespace {

// One line per document, then its messages indented.
void report(const DocumentResult &result, QTextStream &out)
{
    // Three outcomes: valid; a fatal result, printed as "não validado" with no count; or invalid
    // with the issue count. Five issues with truncated set print "inválido, 5 erro(s) ou mais".
    if (result.valid()) {
        out << QStringLiteral("%1: válido").arg(result.document) << Qt::endl;
        return;
    }
    if (!result.fatal.isEmpty())
        out << QStringLiteral("%1: não validado").arg(result.document) << Qt::endl;
    else
        out << QStringLiteral("%1: inválido, %2 erro(s)%3")
                   .arg(result.document)
                   .arg(result.issues.size())
                   .arg(result.truncated ? QStringLiteral(" ou mais") : QString())
            << Qt::endl;
    // Reached for both fatal and invalid results, so every non-valid document has its messages
    // listed under it.
    for (const QString &line : result.lines())
        out << QStringLiteral("  ") << line << Qt::endl;
}

} // namespace

int ValidateCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(
        name(),
        summary() +
            QStringLiteral(".\nUso: validate PASTA [--schemas PASTA_XSD]. Sem --schemas usa a "
                           "pasta de esquemas do programa (variável ZOLT_SCHEMAS, ou \"schemas\" "
                           "ao lado do programa). Documentos de outra base de namespace ou de "
                           "outro ano são conferidos pelo nome do documento. Códigos de saída: "
                           "0 todos válidos, 1 algum inválido ou ausente, 64 uso incorreto."));
    parser.addValueOption(QStringLiteral("schemas"),
                          QStringLiteral("pasta com os arquivos .xsd a usar"),
                          QStringLiteral("PASTA_XSD"));
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    const QStringList positional = parser.positional();
    // With two or more arguments the second is named as unexpected; with none the user is asked
    // for the folder.
    if (positional.size() != 1)
        return parser.usageError(
            err, positional.isEmpty()
                     ? QStringLiteral("Informe a pasta do mês a validar.")
                     : QStringLiteral("Argumento inesperado: %1").arg(positional.at(1)));
    const QDir folder(positional.first());
    if (!folder.exists())
        return parser.usageError(
            err, QStringLiteral("Pasta não encontrada: %1").arg(positional.first()));
    // Presence is checked before the schemas are opened, so a folder with no documents at all is a
    // usage error rather than a listing of three "ausente" lines.
    QStringList present;
    for (const QString &name : documentNames()) {
        if (QFileInfo(folder.filePath(name)).isFile())
            present << name;
    }
    // Only when every document is missing; a partly filled folder goes on, and its missing
    // documents are counted below.
    if (present.isEmpty())
        return parser.usageError(
            err, QStringLiteral("A pasta %1 não contém documentos do SAGRES "
                                "(%2).")
                     .arg(positional.first(), documentNames().join(QStringLiteral(", "))));
    // --schemas wins over the program's default schema folder.
    const QString schemas = parser.isSet(QStringLiteral("schemas"))
                                ? parser.value(QStringLiteral("schemas"))
                                : SchemaSet::defaultFolder();
    SchemaValidator validator;
    QString error;
    // A schema folder that cannot be opened is reported with the validator's own message as a
    // usage error.
    if (!validator.open(schemas, &error))
        return parser.usageError(err, error);

    // Absent and non-valid documents add to the same count. For example, one missing and one
    // invalid document print "2 de 3 documento(s) com problemas.".
    int invalid = 0;
    for (const QString &name : documentNames()) {
        if (!present.contains(name)) {
            out << QStringLiteral("%1: ausente").arg(name) << Qt::endl;
            ++invalid;
            continue;
        }
        const DocumentResult result = validator.validate(folder.filePath(name));
        report(result, out);
        invalid += result.valid() ? 0 : 1;
    }
    out << (invalid == 0 ? QStringLiteral("Todos os documentos são válidos.")
                         : QStringLiteral("%1 de %2 documento(s) com problemas.")
                               .arg(invalid)
                               .arg(documentNames().size()))
        << Qt::endl;
    // A single problem document is enough for the non-zero code.
    return invalid == 0 ? ExitCode::Ok : ExitCode::GeneratedWithErrors;
}

} // namespace zolt::cli
