/*
 * Checks that ErrorReport turns an ErrorLog into a ReportDocument with the client's header and one
 * row per logged entry, and that those rows keep their full text once laid out. The first test
 * builds the log in memory, builds the document, then lays it out with ReportLayouter and a
 * FixedMeasure so the placed texts can be read back row by row. The second test saves a log to a
 * temporary folder and reads it back through fromFile.
 */
#include "sagres/ErrorReport.h"
#include "report/FixedMeasure.h"
#include "report/ReportLayouter.h"
#include "support/TempDir.h"
#include "util/DataPacket.h"

#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::report;
using zolt::sagres::ErrorReport;

namespace {
// Client data for the report header: the first field appears as the "Exercício" line, and the last
// is found somewhere in the joined header lines.
ReportClient client()
{
    return ReportClient{QStringLiteral("2014"), QStringLiteral("PREFEITURA DE AÇUDE"),
                        QStringLiteral("Praça Central, 1"), QStringLiteral("06.553.481/0001-49")};
}

// Gathers the texts placed on one row from every page, in page order, so a row is read as one list
// wherever its texts were placed.
QStringList rowTexts(const PagedReport &report, int row)
{
    QStringList texts;
    for (const ReportPage &page : report.pages)
        for (const PlacedText &text : page.texts)
            if (text.row == row)
                texts << text.text;
    return texts;
}
} // namespace

TEST(ErrorReportTest, OneBlockPerEntryInLogOrderWithTheWholeSolution)
{
    sagres::ErrorLog log;
    // The solution is long, and its tail " fim do texto" would be lost if it were cut, so the
    // final comparison would fail.
    const QString longSolution = QString(280, QLatin1Char('S')) + QStringLiteral(" fim do texto");
    log.ESCREVE_ERRO(2, QStringLiteral("ORÇAMENTO"), QStringLiteral("B"),
                     QStringLiteral("CADASTRO NÃO ENCONTRADO"), longSolution);
    log.ESCREVE_ERRO(1, QStringLiteral("CONTA GENÉRICA"), QStringLiteral("9"),
                     QStringLiteral("SEM VÍNCULO"), QStringLiteral("INFORME O VÍNCULO"));
    log.ESCREVE_ERRO(2, QStringLiteral("ORÇAMENTO"), QStringLiteral("A"), QStringLiteral("X"),
                     QStringLiteral("Y"));

    const ReportDocument document = ErrorReport::build(log, client());
    EXPECT_EQ(document.header.title, QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SAGRES"));
    EXPECT_EQ(document.header.clientName, QStringLiteral("PREFEITURA DE AÇUDE"));
    EXPECT_EQ(document.header.addressLine, QStringLiteral("Praça Central, 1"));
    EXPECT_TRUE(document.header.lines.contains(QStringLiteral("Exercício: 2014")));
    EXPECT_TRUE(
        document.header.lines.join(QString()).contains(QStringLiteral("06.553.481/0001-49")));
    // Three entries give three rows: the two entries of the same type are not merged.
    ASSERT_EQ(document.rows.size(), 3);

    const test::FixedMeasure measure;
    const PagedReport report = ReportLayouter(measure).layout(document);
    // Row 0 is the second call (CONTA GENÉRICA 9), row 1 the third (ORÇAMENTO A) and row 2 the
    // first (ORÇAMENTO B), so rows do not follow the order of the calls.
    EXPECT_EQ(rowTexts(report, 0).mid(0, 6),
              (QStringList{QStringLiteral("TIPO: "), QStringLiteral("CONTA GENÉRICA"),
                           QStringLiteral("ID: "), QStringLiteral("9"), QStringLiteral("ERRO:"),
                           QStringLiteral("SEM VÍNCULO")}));
    EXPECT_EQ(rowTexts(report, 1).at(3), QStringLiteral("A"));
    const QStringList last = rowTexts(report, 2);
    EXPECT_EQ(last.at(3), QStringLiteral("B"));
    // The solution follows its label as one or more separate placed texts, so the rest of the row
    // is joined and its spaces are stripped before comparing.
    const int solution = int(last.indexOf(QStringLiteral("SOLUÇÃO: ")));
    ASSERT_GE(solution, 0);
    // The grid shows 250 characters; the report prints all of them.
    EXPECT_EQ(last.mid(solution + 1).join(QString()).remove(QLatin1Char(' ')),
              QString(longSolution).remove(QLatin1Char(' ')));
}

TEST(ErrorReportTest, ReadsTheSavedLogAndRefusesAMissingOne)
{
    test::TempDir dir;
    // An empty folder has no saved log, and fromFile throws instead of building an empty report.
    EXPECT_THROW(ErrorReport::fromFile(dir.path(), client()), util::DataPacketError);

    sagres::ErrorLog log;
    log.ESCREVE_ERRO(0, QStringLiteral("RELACIONAMENTO RECEITA"), QStringLiteral("1112"),
                     QStringLiteral("RECEITA SEM CÓDIGO"), QStringLiteral("RELACIONE"));
    log.save(dir.path());
    const ReportDocument document = ErrorReport::fromFile(dir.path(), client());
    ASSERT_EQ(document.rows.size(), 1);
    // The error text sits in the first cell of the block's second line.
    EXPECT_EQ(document.rows[0].lines[1].cells[0].text, QStringLiteral("RECEITA SEM CÓDIGO"));
}
