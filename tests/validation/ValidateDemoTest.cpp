/*
 * Tests the command-line "validate" command and the validation that "generate" runs on its own
 * output. runCli drives CliApplication in the same process, capturing standard output, standard
 * error and the exit code. The demo tests run on a workspace from DemoWorkspaceSuite: they
 * generate months, validate each month's folder, then break either a written document or a
 * database row and expect the document, line and element to be reported. A separate test feeds bad
 * arguments and schema folders and expects the usage exit code with a clear message.
 */
#include "../app/DemoWorkspaceSuite.h"
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/FirebirdConnection.h"
#include "support/FirebirdTestTarget.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

struct CliRun
{
    // Starts at -1 so an unset code never equals a real exit code.
    int code = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList &arguments)
{
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = cli::CliApplication().run(arguments, out, err);
    // Both streams are flushed before returning, so all buffered text is in the captured strings.
    out.flush();
    err.flush();
    return run;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // The assertion returns only from this helper, so a caller keeps running after a failed open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which the callers' checks then catch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// DemoWorkspaceSuite supplies the demo workspace and its filePath and workspace helpers.
class ValidateOnTheDemo : public test::DemoWorkspaceSuite
{
};

} // namespace

// Every document the demo delivers in the months that differ (January's registers and payables,
// an ordinary month, December's payables, the two closing months) matches our schemas; a copy
// of one with a broken value makes the command fail and name the document, line and element.
TEST_F(ValidateOnTheDemo, EveryMonthTheDemoWritesIsValid)
{
    const QString out = filePath(QStringLiteral("SAGRES"));
    ASSERT_TRUE(QDir().mkpath(out));
    const QString schemas = QStringLiteral(ZOLT_SCHEMAS_DIR);
    for (const QString month : {"01", "06", "12", "13", "14"}) {
        SCOPED_TRACE(month.toStdString());
        const CliRun generated =
            runCli({"generate", "--month", month, "--entity", "1", "--accountant", "111.444.777-35",
                    "--manager", "529.982.247-25", "--out", out, "--answers", "continue"});
        // Generation may end with errors of its own; this test only requires that documents were
        // written, since their validity is checked separately.
        ASSERT_TRUE(generated.code == cli::ExitCode::Ok ||
                    generated.code == cli::ExitCode::GeneratedWithErrors)
            << generated.err.toStdString();
        // The month folder is named by the number without a leading zero, so "06" becomes "6".
        const QString folder = QDir(out).filePath(QString::number(month.toInt()));
        const CliRun validated = runCli({"validate", folder, "--schemas", schemas});
        EXPECT_EQ(validated.code, cli::ExitCode::Ok) << validated.out.toStdString();
        for (const char *document :
             {"CadastrosAuxiliares.xml", "LancamentosContabeis.xml", "EmpenhoseRP.xml"})
            EXPECT_TRUE(validated.out.contains(QStringLiteral("%1: válido\n").arg(document)))
                << validated.out.toStdString();
    }

    // January's commitments with the first amount written with a comma.
    const QString broken = filePath(QStringLiteral("broken"));
    ASSERT_TRUE(QDir().mkpath(broken));
    const QString january = QDir(out).filePath(QStringLiteral("1"));
    for (const char *document : {"CadastrosAuxiliares.xml", "LancamentosContabeis.xml"})
        ASSERT_TRUE(QFile::copy(QDir(january).filePath(document), QDir(broken).filePath(document)));
    QByteArray commitments = readFile(QDir(january).filePath(QStringLiteral("EmpenhoseRP.xml")));
    // ASSERT_GT, not GE, because the tag cannot start the file; the first '.' after the tag is
    // turned into a comma.
    const qsizetype at = commitments.indexOf("<emp:valorEmpenho>");
    ASSERT_GT(at, 0);
    const qsizetype point = commitments.indexOf('.', at);
    commitments[point] = ',';
    // The line of the opening tag, which the report must name, assuming the value lies on the same
    // line.
    const int line = int(commitments.left(at).count('\n')) + 1;
    writeFile(QDir(broken).filePath(QStringLiteral("EmpenhoseRP.xml")), commitments);
    const CliRun validated = runCli({"validate", broken, "--schemas", schemas});
    // A document that fails the schema makes validate end with GeneratedWithErrors, while the
    // other documents are still reported as valid.
    EXPECT_EQ(validated.code, cli::ExitCode::GeneratedWithErrors);
    EXPECT_TRUE(validated.out.contains(QStringLiteral("EmpenhoseRP.xml: inválido, 1 erro(s)")))
        << validated.out.toStdString();
    EXPECT_TRUE(validated.out.contains(
        QStringLiteral("EmpenhoseRP.xml, linha %1, elemento emp:valorEmpenho: valor ").arg(line)))
        << validated.out.toStdString();
    EXPECT_TRUE(validated.out.contains(QStringLiteral("CadastrosAuxiliares.xml: válido")));

    // A document missing from the folder is a problem, not a pass.
    QFile::remove(QDir(broken).filePath(QStringLiteral("EmpenhoseRP.xml")));
    // A missing document is reported as "ausente" and also ends with errors.
    const CliRun incomplete = runCli({"validate", broken, "--schemas", schemas});
    EXPECT_EQ(incomplete.code, cli::ExitCode::GeneratedWithErrors);
    EXPECT_TRUE(incomplete.out.contains(QStringLiteral("EmpenhoseRP.xml: ausente")));
}

// Bad input: a clear message and the usage exit code, never a pass.
TEST(ValidateCommand, RefusesBadUsage)
{
    test::TempDir dir;
    const QString empty = dir.filePath(QStringLiteral("vazia"));
    const QString month = dir.filePath(QStringLiteral("mes"));
    const QString noSchemas = dir.filePath(QStringLiteral("sem-xsd"));
    const QString brokenSchemas = dir.filePath(QStringLiteral("xsd-quebrado"));
    const QString wrongSchemas = dir.filePath(QStringLiteral("xsd-invalido"));
    for (const QString &path : {empty, month, noSchemas, brokenSchemas, wrongSchemas})
        ASSERT_TRUE(QDir().mkpath(path));
    // The month folder gets an EmpenhoseRP.xml so it counts as holding documents and the
    // schema-folder cases have something to check.
    writeFile(QDir(month).filePath(QStringLiteral("EmpenhoseRP.xml")), "<x/>");
    writeFile(QDir(brokenSchemas).filePath(QStringLiteral("a.xsd")), "<xs:schema");
    writeFile(QDir(wrongSchemas).filePath(QStringLiteral("a.xsd")),
              "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:a\">"
              "<xs:element name=\"a\" type=\"xs:naoExiste\"/></xs:schema>");
    const QString schemas = QStringLiteral(ZOLT_SCHEMAS_DIR);
    // Each case lacks one thing: the folder argument, an existing folder, documents in it, the
    // schema folder, any .xsd file, a well-formed schema, or a schema that compiles (the last
    // refers to an undefined type).
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"validate"}, "Informe a pasta do mês"},
        {{"validate", dir.filePath("nao-existe")}, "Pasta não encontrada"},
        {{"validate", empty, "--schemas", schemas}, "não contém documentos do SAGRES"},
        {{"validate", month, "--schemas", dir.filePath("nao-existe")},
         "Pasta de esquemas não encontrada"},
        {{"validate", month, "--schemas", noSchemas}, "não contém arquivos .xsd"},
        {{"validate", month, "--schemas", brokenSchemas}, "XML malformado"},
        {{"validate", month, "--schemas", wrongSchemas}, "não pôde ser compilado"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.code, cli::ExitCode::BadUsage);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
}

// Every run checks what it wrote: a clean closing month is generated correctly, its documents
// passing without a word; a bank account too long for its code (12 digits and a check digit) makes
// the journal fail the schema, and the run says so in the error log (document, line, element)
// and ends with errors.
TEST_F(ValidateOnTheDemo, TheRunValidatesWhatItWrote)
{
    const QString out = filePath(QStringLiteral("checado"));
    ASSERT_TRUE(QDir().mkpath(out));
    const QStringList common = {
        "--entity", "1", "--accountant", "111.444.777-35", "--manager", "529.982.247-25",
        "--out",    out, "--answers",    "continue"};
    // A clean closing month must end Ok with no ValidacaoXSD entry, so validation adds nothing
    // when the documents pass.
    const CliRun closing = runCli(QStringList{"generate", "--month", "13"} + common);
    EXPECT_EQ(closing.code, cli::ExitCode::Ok) << closing.out.toStdString();
    EXPECT_FALSE(closing.out.contains("ValidacaoXSD")) << closing.out.toStdString();

    {
        // The braces close this connection before the next run opens the same database.
        data::FirebirdConnection connection(
            data::DatabaseLocation::embedded(QDir(workspace()).filePath("ARQ2016/ZOLT2016.FDB")),
            test::FirebirdTestTarget::credentials());
        connection.open();
        QSqlQuery update(connection.database());
        // Gives the first matching June entry a 12-digit account and a check digit; the journal
        // writes them together as the 13-character value the pattern below expects.
        ASSERT_TRUE(update.exec(
            "UPDATE CONDIA_TCE SET CONTA_XML = '123456789012', DVCONTA_XML = '3' WHERE "
            "SEQUENCIA = (SELECT FIRST 1 "
            "A.SEQUENCIA FROM CONDIA_TCE A JOIN CONPLA_TCE P ON P.BALCO = A.BALCO WHERE "
            "TRIM(SUBSTRING(P.ESPECIFIC FROM 1 FOR 4)) = '(2)' AND A.UG = 1 AND A.IE < 32 AND "
            "A.DATAE BETWEEN '2016-06-01' AND '2016-06-30' AND A.SEQ_SAGRES IS NOT NULL ORDER BY "
            "A.SEQUENCIA)"));
        // Exactly one row changes, so the log should hold a single schema fault.
        ASSERT_EQ(update.numRowsAffected(), 1);
    }
    const CliRun june = runCli(QStringList{"generate", "--month", "06"} + common);
    EXPECT_EQ(june.code, cli::ExitCode::GeneratedWithErrors) << june.err.toStdString();
    // The log line is tab-separated; the captured group is the line number that the check below
    // looks up in the written journal.
    const QRegularExpression logged(QStringLiteral(
        "\\n90\\tVALIDAÇÃO XSD\\tLancamentosContabeis\\.xml, linha (\\d+)\\telemento "
        "cc:numeroContBancaria: valor '1234567890123' fora do formato exigido \\(código de "
        "exatamente 12 caracteres, dígitos ou letras maiúsculas\\)\\t"));
    const QRegularExpressionMatch match = logged.match(june.out);
    ASSERT_TRUE(match.hasMatch()) << june.out.toStdString();
    const QList<QByteArray> lines =
        readFile(QDir(out).filePath("6/LancamentosContabeis.xml")).split('\n');
    const int line = match.captured(1).toInt();
    ASSERT_LE(line, lines.size());
    // Captured lines are 1-based, hence the index line - 1.
    EXPECT_TRUE(lines.at(line - 1).contains("<cc:numeroContBancaria>1234567890123<")) << line;
    // The run also logs a summary entry naming the journal as holding incorrect data.
    EXPECT_TRUE(QRegularExpression(
                    "ValidacaoXSD\\t2\\tLancamentosContabeis\\.xml\\tDados incorretos no arquivo")
                    .match(june.out)
                    .hasMatch())
        << june.out.toStdString();
}
