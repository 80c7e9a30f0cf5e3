/*
 * Tests the `diff` command on a demo workspace, with the command line run in-process. runCli gives
 * the exit code and both output streams as strings. The fixture's generate runs `generate` for
 * entity 1 into a folder and returns the month's subfolder. The first test delivers June twice and
 * expects them equal. It then changes one row in the suite database, delivers June a third time
 * and expects a diff of exactly six lines. The change must come after the first two deliveries, so
 * that both keep the old value. The second test feeds pairs that cannot be compared and expects
 * BadUsage with a message on the error stream.
 */
#include "../app/DemoWorkspaceSuite.h"
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/FirebirdConnection.h"
#include "support/FirebirdTestTarget.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

// Exit code and captured output of one in-process run.
struct CliRun
{
    // Stays -1 until runCli stores the code the application returns.
    int code = -1;
    QString out;
    QString err;
};

// Streams that write into the CliRun's own strings. The flushes are needed because QTextStream
// buffers, so the strings could be incomplete at return without them.
CliRun runCli(const QStringList &arguments)
{
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = cli::CliApplication().run(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

// workspace() and filePath() come from DemoWorkspaceSuite, which holds the demo data these tests
// generate from.
class DiffOnTheDemo : public test::DemoWorkspaceSuite
{
protected:
    // The city hall's delivery of a month into `out`; the month's folder.
    static QString generate(const QString &month, const QString &out)
    {
        // The output folder must exist before generate writes into it.
        EXPECT_TRUE(QDir().mkpath(out));
        const CliRun run =
            runCli({"generate", "--month", month, "--entity", "1", "--no-consolidated",
                    "--accountant", "111.444.777-35", "--manager", "529.982.247-25", "--out", out,
                    "--answers", "continue"});
        // A delivery with errors is still written, and these tests compare folders, not the
        // generation's findings.
        EXPECT_TRUE(run.code == cli::ExitCode::Ok || run.code == cli::ExitCode::GeneratedWithErrors)
            << run.err.toStdString();
        // The month's folder drops the leading zero: "06".toInt() gives 6, so the result is out/6.
        return QDir(out).filePath(QString::number(month.toInt()));
    }
};

} // namespace

// June delivered, one commitment's amount corrected in the suite, June delivered again: the
// diff names that commitment and that field, and nothing else. The same month twice is equal
// (the reconciliation's sequence, renumbered at every run, is not a difference).
TEST_F(DiffOnTheDemo, ListsExactlyTheCorrectedCommitment)
{
    const QString before = generate("06", filePath("antes"));
    const QString again = generate("06", filePath("de-novo"));
    // Two runs over unchanged data must compare equal, with Ok as the exit code.
    const CliRun same = runCli({"diff", before, again});
    EXPECT_EQ(same.code, cli::ExitCode::Ok) << same.out.toStdString();
    EXPECT_TRUE(same.out.endsWith("As entregas são iguais.\n")) << same.out.toStdString();

    // Holds NEMPG of the row about to be changed, to find it again in the diff's output.
    QString number;
    {
        // The connection lives only inside the braces, so it is closed before the third
        // generation.
        data::FirebirdConnection connection(
            data::DatabaseLocation::embedded(QDir(workspace()).filePath("ARQ2016/ZOLT2016.FDB")),
            test::FirebirdTestTarget::credentials());
        connection.open();
        QSqlQuery query(connection.database());
        // FIRST 1 with ORDER BY A.PKEMP picks the same row on every run, among June's rows of
        // EMPRESA 1 with EXTRA 'N' and a positive VADEM.
        ASSERT_TRUE(query.exec(
            "SELECT FIRST 1 A.PKEMP, A.NEMPG FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA "
            "WHERE A.VADEM > 0 AND B.EXTRA = 'N' AND B.EMPRESA = 1 AND A.DATAE BETWEEN "
            "'2016-06-01' AND '2016-06-30' ORDER BY A.PKEMP"));
        ASSERT_TRUE(query.next());
        const QVariant key = query.value(0);
        number = query.value(1).toString();
        QSqlQuery update(connection.database());
        // Raises VADEM by 10 on that single row only, matched by its PKEMP.
        update.prepare("UPDATE DESPES SET VADEM = VADEM + 10 WHERE PKEMP = ?");
        update.addBindValue(key);
        ASSERT_TRUE(update.exec());
    }
    const QString after = generate("06", filePath("depois"));
    const CliRun diff = runCli({"diff", before, after});
    // Deliveries that differ end with GeneratedWithErrors; equal ones end with Ok.
    EXPECT_EQ(diff.code, cli::ExitCode::GeneratedWithErrors);
    const QStringList lines = diff.out.split('\n', Qt::SkipEmptyParts);
    // Six lines: one summary per document, the changed record, its one changed field and the
    // verdict.
    ASSERT_EQ(lines.size(), 6) << diff.out.toStdString();
    EXPECT_EQ(lines[0], "CadastrosAuxiliares.xml: 0 alterado(s), 0 incluído(s), 0 excluído(s)");
    EXPECT_EQ(lines[1], "LancamentosContabeis.xml: 0 alterado(s), 0 incluído(s), 0 excluído(s)");
    EXPECT_EQ(lines[2], "EmpenhoseRP.xml: 1 alterado(s), 0 incluído(s), 0 excluído(s)");
    EXPECT_TRUE(lines[3].startsWith("  alterado Empenho (codigoUnidOrcamentaria "));
    // arg(number, 7, '0') pads on the left to seven characters, so NEMPG "42" is looked for as
    // "numeroEmpenho 0000042)".
    EXPECT_TRUE(lines[3].contains(QStringLiteral("numeroEmpenho %1)").arg(number, 7, '0')))
        << lines[3].toStdString();
    // Only the prefix is checked, since the old and new values depend on the generated data.
    EXPECT_TRUE(lines[4].startsWith("    valorEmpenho: '")) << lines[4].toStdString();
    EXPECT_EQ(lines[5], "As entregas diferem.");
}

// Folders of different months, a folder without documents, a broken document: a message and
// the usage code.
TEST_F(DiffOnTheDemo, RefusesFoldersThatCannotBeCompared)
{
    const QString june = generate("06", filePath("junho"));
    const QString july = generate("07", filePath("julho"));
    const QString empty = filePath("vazia");
    const QString broken = filePath("quebrada");
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_TRUE(QDir().mkpath(broken));
    QFile file(QDir(broken).filePath("EmpenhoseRP.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<emp:EmpenhoseRP xmlns:emp=\"x\"><emp:Empenho>");
    file.close();
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"diff", june, july}, "não são da mesma entidade e mês"},
        {{"diff", june, empty}, "não contém documentos do SAGRES"},
        {{"diff", june, filePath("nao-existe")}, "Pasta não encontrada"},
        {{"diff", june, broken}, "Documento malformado: EmpenhoseRP.xml, linha 1"},
        {{"diff", june}, "Informe a pasta anterior e a pasta nova"},
    };
    // Each case must fail as bad usage, and its text fragment must appear on the error stream.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.code, cli::ExitCode::BadUsage);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
}
