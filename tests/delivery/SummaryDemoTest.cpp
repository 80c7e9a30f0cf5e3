/*
 * Tests the `summary` command on a demo workspace. June is generated for the city hall alone, then
 * `summary` runs on the month's folder, and the test checks that a PDF was written there. The
 * figures are then read back from the delivery with DeliveryFigures::read and compared with sums
 * taken straight from the suite database. Amounts are compared in hundredths on both sides. The
 * second test checks that refused folders end with BadUsage and write no PDF.
 */
#include "../app/DemoWorkspaceSuite.h"
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/FirebirdConnection.h"
#include "delivery/DeliveryFigures.h"
#include "delivery/SignOffSummary.h"
#include "report/ReportDocument.h"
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
    // Stays -1 until runCli stores the code.
    int code = -1;
    QString out;
    QString err;
};

// The streams write into the CliRun's strings and are flushed before return, since QTextStream
// buffers what it writes.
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

// The sum (hundredths) and count of a query's first two columns.
std::pair<qint64, int> sumAndCount(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    // A failed query is recorded but not fatal; next() then fails, and the pair comes back as
    // zeros.
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    if (!query.next())
        return {0, 0};
    // Rounds after scaling so that a double like 1620.81, which may scale to 162080.999…, still
    // gives 162081. A NULL sum reads as 0.
    return {qRound64(query.value(0).toDouble() * 100), query.value(1).toInt()};
}

class SummaryOnTheDemo : public test::DemoWorkspaceSuite
{
};

} // namespace

// June of the city hall alone: the summary's totals are those the database gives for the same
// month, taken here with queries of our own; the PDF is written beside the documents.
TEST_F(SummaryOnTheDemo, TotalsEqualTheDatabasesSums)
{
    const QString out = filePath(QStringLiteral("SAGRES"));
    ASSERT_TRUE(QDir().mkpath(out));
    const CliRun generated = runCli(
        {"generate", "--month", "06", "--entity", "1", "--no-consolidated", "--accountant",
         "111.444.777-35", "--manager", "529.982.247-25", "--out", out, "--answers", "continue"});
    ASSERT_TRUE(generated.code == cli::ExitCode::Ok ||
                generated.code == cli::ExitCode::GeneratedWithErrors)
        << generated.err.toStdString();
    // The month's folder is named without the leading zero.
    const QString folder = QDir(out).filePath(QStringLiteral("6"));
    const CliRun summary = runCli({"summary", folder});
    ASSERT_EQ(summary.code, cli::ExitCode::Ok) << summary.err.toStdString();
    QFile pdf(QDir(folder).filePath(QStringLiteral("RESUMO.PDF")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with the five bytes "%PDF-".
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    const delivery::DeliveryFigures figures = delivery::DeliveryFigures::read(folder);
    const delivery::DocumentFigures *commitments = figures.document("EmpenhoseRP.xml");
    const delivery::DocumentFigures *journal = figures.document("LancamentosContabeis.xml");
    // Both documents must be present before their figures are read below.
    ASSERT_TRUE(commitments && journal);

    data::FirebirdConnection connection(
        data::DatabaseLocation::embedded(QDir(workspace()).filePath("ARQ2016/ZOLT2016.FDB")),
        test::FirebirdTestTarget::credentials());
    connection.open();
    const QSqlDatabase db = connection.database();
    // One date clause, put into each query through %1.
    const QString june = QStringLiteral("BETWEEN '2016-06-01' AND '2016-06-30'");
    // The filter is the same June, EMPRESA 1, EXTRA 'N', positive-VADEM selection the diff test
    // draws its row from.
    const auto [committed, commitmentCount] = sumAndCount(
        db, QStringLiteral("SELECT SUM(A.VADEM), COUNT(*) FROM DESPES A JOIN DESDIS B ON "
                           "B.FICHA = A.FICHA WHERE A.VADEM > 0 AND B.EXTRA = 'N' AND B.EMPRESA "
                           "= 1 AND A.DATAE %1")
                .arg(june));
    // A non-zero count keeps the comparison from passing as zero against zero.
    ASSERT_GT(commitmentCount, 0);
    EXPECT_EQ(commitments->amounts.value("Empenho/valorEmpenho").total, committed);
    EXPECT_EQ(commitments->amounts.value("Empenho/valorEmpenho").records, commitmentCount);
    // Withholdings reach the entity through their commitment: RECEIT joins DESPES on PKEMP and
    // DESDIS on FICHA, dated by DTLAN.
    const auto [withheld, withholdings] = sumAndCount(
        db, QStringLiteral("SELECT SUM(A.VAREC), COUNT(*) FROM RECEIT A JOIN DESPES B ON B.PKEMP "
                           "= A.PKEMP JOIN DESDIS C ON C.FICHA = B.FICHA WHERE C.EXTRA = 'N' AND "
                           "C.EMPRESA = 1 AND A.DTLAN %1")
                .arg(june));
    ASSERT_GT(withholdings, 0);
    // Only the total is compared; the count only guards against an empty month.
    EXPECT_EQ(commitments->amounts.value("Retencao/valorRetencao").total, withheld);
    // The revenue forecast and collection of the month nets to what its journal lines carry;
    // an entry whose lines differ in reversal, movement or (classes 5 and 6) unit is written
    // once per combination, each time with all its items, so its lines count that many times.
    const auto [collected, lines] = sumAndCount(
        db, QStringLiteral(
                "SELECT SUM((A.CREDI - A.DEBIT) * K.N), COUNT(*) FROM CONDIA_TCE A JOIN "
                "CONPLA_TCE P ON P.BALCO = A.BALCO JOIN (SELECT L.SEQ_SAGRES, COUNT(DISTINCT (CASE "
                "WHEN L.ESTORNO = 'S' THEN '2' ELSE '1' END) || (CASE WHEN L.IE < 4 THEN '1' ELSE "
                "'2' END) || '|' || (CASE WHEN SUBSTRING(L.BALCO FROM 1 FOR 1) IN ('5', '6') THEN "
                "COALESCE(L.CODLO, E.CODLO_TCE) ELSE E.CODLO_TCE END)) AS N FROM CONDIA_TCE L JOIN "
                "TABEMPRESA E ON E.EMPRESA = L.UG WHERE L.UG = 1 AND L.IE < 32 AND L.BALCO IS NOT "
                "NULL AND L.DATAE %1 GROUP BY L.SEQ_SAGRES) K ON K.SEQ_SAGRES = A.SEQ_SAGRES "
                "WHERE TRIM(SUBSTRING(P.ESPECIFIC FROM 1 FOR 4)) = '(6)' AND A.UG = 1 AND A.IE < "
                "32 AND A.DATAE %1")
                .arg(june));
    ASSERT_GT(lines, 0);
    const delivery::DocumentFigures::DetailKind forecast =
        journal->details.value("PrevisaoReceitaOrcamentaria");
    // The forecast kind's credit less its debit, in hundredths, must equal the database's net.
    EXPECT_EQ(forecast.credit - forecast.debit, collected);

    // What the command printed is what the PDF holds.
    EXPECT_TRUE(summary.out.contains(
        report::ReportDocument::formatAmount(commitments->amounts["Empenho/valorEmpenho"].total)));
    EXPECT_TRUE(summary.out.contains(QStringLiteral("SHA-256: ") + journal->sha256));
    EXPECT_TRUE(summary.out.contains("Validação pelos esquemas XSD: todos os documentos válidos"));
    EXPECT_TRUE(
        summary.out.contains("Contador: ______________________________ (CPF 111.444.777-35)"));
}

// A folder without documents, or no folder: a message and the usage code, nothing written.
TEST_F(SummaryOnTheDemo, RefusesAFolderWithoutDocuments)
{
    const QString empty = filePath(QStringLiteral("vazia"));
    ASSERT_TRUE(QDir().mkpath(empty));
    // An empty folder, a missing folder and no folder at all.
    for (const QStringList &arguments :
         {QStringList{"summary", empty}, QStringList{"summary", filePath("nao-existe")},
          QStringList{"summary"}}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.code, cli::ExitCode::BadUsage) << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // A refused folder gets no PDF.
    EXPECT_FALSE(QFile::exists(QDir(empty).filePath("RESUMO.PDF")));
}
