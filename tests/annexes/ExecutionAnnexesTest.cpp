#include "annexes/AdditionalCreditsAnnex.h"
#include "annexes/AnnexCatalog.h"
#include "annexes/AnnexReportBuilder.h"
#include "data/SqlGateway.h"
#include "report/NumberFormat.h"
#include "support/SuiteDatabaseTest.h"

using namespace zolt;
using namespace zolt::annexes;
using report::TableLine;
using report::TableSection;

namespace {

// A small town in 2016 with two entities (the city hall and the chamber): commitments of the
// month, of February and of 2015 (carried over), a cancellation, an extra-budget payable of plan
// 3211, decrees under the budget law and under another law, and two member towns paying into
// the consortium's revenue line.
const char *const kFixture = R"(
INSERT INTO CADCLI (MEXER, EST, CLNT1, EMPRESA, PREN, PRE, CONN, CON)
  VALUES ('2016', 'PI', 'CONSÓRCIO DE TESTE', 1, 'JOÃO', 'PREFEITO', 'MARIA', 'CONTADORA');
INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, NOME_CONT, CARGO_CONTADOR)
  VALUES (1, 'PREFEITURA', 'JOÃO', 'PREFEITO', 'MARIA', 'CONTADORA');
INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, NOME_CONT, CARGO_CONTADOR)
  VALUES (2, 'CÂMARA', 'PEDRO', 'PRESIDENTE', 'ANA', 'CONTADORA');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC, FUNCAO, SUBFUNCAO, PROGRAMA,
  PROJATIV, CATEC, CFPRO, VINGRUPO, VINCODIGO, PODER, ORGAO, UNIDADE, CREDITO)
  VALUES (1, 1, 'N', '0201', '333903000', 10000, '04', '122', '0001', '2001', '33903000',
          '04122000120010', '100', '001', '02', '01', '001', 'OR');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC, FUNCAO, SUBFUNCAO, PROGRAMA,
  PROJATIV, CATEC, CFPRO, VINGRUPO, VINCODIGO, PODER, ORGAO, UNIDADE, CREDITO)
  VALUES (2, 1, 'N', '0201', '333903900', 5000, '04', '122', '0001', '2001', '33903900',
          '04122000120010', '100', '002', '02', '01', '001', 'OR');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC, FUNCAO, SUBFUNCAO, PROGRAMA,
  PROJATIV, CATEC, CFPRO, VINGRUPO, VINCODIGO, PODER, ORGAO, UNIDADE, CREDITO)
  VALUES (3, 2, 'N', '0101', '331901100', 3000, '01', '031', '0002', '2002', '31901100',
          '01031000220020', '200', '001', '01', '01', '001', 'OR');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC, VINGRUPO, VINCODIGO)
  VALUES (4, 1, 'S', '0201', '321110100', 0, '100', '003');
INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'FORNECEDOR A');
INSERT INTO DESFOR (CODIF, NOME) VALUES (2, 'FORNECEDOR B');
INSERT INTO DESFOR (CODIF, NOME) VALUES (10, 'MUNICÍPIO DE ALFA');
INSERT INTO DESFOR (CODIF, NOME) VALUES (11, 'MUNICÍPIO DE BETA');
INSERT INTO DESFOR (CODIF, NOME) VALUES (12, 'MUNICÍPIO DE GAMA');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEC, CODIF, VINGRUPO, VINCODIGO)
  VALUES (101, 1, '00001', '2016-03-05', 1000, 'OR', '33903000', 1, '100', '001');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEC, CODIF, VINGRUPO, VINCODIGO,
  PKEMPA) VALUES (102, 1, '00002', '2016-03-10', -200, 'AN', '33903000', 1, '100', '001', 101);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEC, CODIF, VINGRUPO, VINCODIGO)
  VALUES (103, 2, '00003', '2016-02-10', 500, 'ES', '33903900', 2, '100', '002');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEC, CODIF, VINGRUPO, VINCODIGO)
  VALUES (104, 3, '00004', '2016-03-15', 300, 'GL', '31901100', 2, '200', '001');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEC, CODIF, VINGRUPO, VINCODIGO)
  VALUES (105, 1, '00005', '2015-03-20', 700, 'OR', '33903000', 1, '100', '001');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEC, CODIF, VINGRUPO, VINCODIGO)
  VALUES (106, 4, '00006', '2015-11-10', 400, 'OR', '33903900', 2, '100', '003');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEC, CODIF, VINGRUPO, VINCODIGO)
  VALUES (107, 2, '00007', '2016-03-25', 250, 'XX', '33903900', 2, '100', '002');
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, VAPAG, DTPAG)
  VALUES (101, 1, '2016-03-06', 600, 600, '2016-03-08');
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, VAPAG, DTPAG)
  VALUES (103, 1, '2016-02-12', 500, 300, '2016-03-02');
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, VAPAG, DTPAG)
  VALUES (104, 1, '2016-03-16', 300, 300, '2016-04-02');
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, VAPAG, DTPAG)
  VALUES (105, 1, '2015-04-01', 700, 100, '2016-01-20');
INSERT INTO PARAMORC (PERCE, LEI, DTLEI) VALUES (20, '123/2015', '2015-12-20');
INSERT INTO CADDECRETO (DECRETO, LEI, DTLAN, DTLEI) VALUES ('D1', '123/2015', '2016-01-10',
  '2015-12-20');
INSERT INTO CADDECRETO (DECRETO, LEI, DTLAN, DTLEI) VALUES ('D2', '123/2015', '2016-03-31',
  '2015-12-20');
INSERT INTO CADDECRETO (DECRETO, LEI, DTLAN, DTLEI) VALUES ('D3', '123/2015', '2016-04-10',
  '2015-12-20');
INSERT INTO CADDECRETO (DECRETO, LEI, DTLAN, DTLEI) VALUES ('D4', '999/2016', '2016-02-01',
  '2016-01-30');
INSERT INTO DESALD (FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (1, 1000, '2016-01-10', 'D1', 3);
INSERT INTO DESALD (FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (2, 500, '2016-01-10', 'D1', 2);
INSERT INTO DESALD (FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (3, 300, '2016-03-31', 'D2', 1);
INSERT INTO DESALD (FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (1, -300, '2016-03-31', 'D2', 1);
INSERT INTO DESALD (FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (2, 200, '2016-03-31', 'D2', 4);
INSERT INTO DESALD (FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (1, 50, '2016-02-01', 'D4', 5);
INSERT INTO DESALD (FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (1, 999, '2016-04-10', 'D3', 3);
INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, TOTOR, VINGRUPO, VINCODIGO)
  VALUES (50, '1220.99.01.01', 'N', 1, 20000, '100', '001');
INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, TOTOR, VINGRUPO, VINCODIGO)
  VALUES (51, '1112.04.31', 'N', 1, 80000, '100', '001');
INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, TOTOR, VINGRUPO, VINCODIGO)
  VALUES (52, '1112.04.31', 'N', 2, 10000, '200', '001');
INSERT INTO RECEIT (FICHA, DTLAN, DTREC, VAREC, CODIF) VALUES (50, '2016-01-15', '2016-01-15',
  1000, 10);
INSERT INTO RECEIT (FICHA, DTLAN, DTREC, VAREC, CODIF) VALUES (50, '2016-03-10', '2016-03-10',
  500, 10);
INSERT INTO RECEIT (FICHA, DTLAN, VAREC, CODIF) VALUES (50, '2016-03-20', 300, 11);
INSERT INTO RECEIT (FICHA, DTLAN, DTREC, VAREC, CODIF) VALUES (50, '2016-04-05', '2016-04-05',
  999, 11);
INSERT INTO RECEIT (FICHA, DTLAN, DTREC, VAREC, CODIF) VALUES (50, '2016-04-06', '2016-04-06',
  77, 12);
INSERT INTO RECEIT (FICHA, DTLAN, DTREC, VAREC, CODIF) VALUES (51, '2016-03-11', '2016-03-11',
  4000, 10);
)";

QString money(const QVariant &value)
{
    return report::NumberFormat::money().format(report::Decimal::fromVariant(value));
}

QStringList textsOf(const TableLine &line)
{
    QStringList texts;
    for (const report::TableCell &cell : line.cells)
        texts << cell.text;
    return texts;
}

// The first cell of every detail line, depth first.
QStringList firstCells(const TableSection &section)
{
    QStringList cells;
    for (const TableLine &line : section.details)
        cells << line.cells.first().text;
    for (const TableSection &child : section.children)
        cells << firstCells(child);
    return cells;
}

class ExecutionAnnexesTest : public test::SuiteDatabaseTest
{
protected:
    static void SetUpTestSuite() { createSuite(kFixture, QStringLiteral("execucao")); }

    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
        m_selection.period = AnnexPeriod(2016, 3);
    }

    report::TableReport build(int number) const
    {
        return AnnexReportBuilder::build(db(), *AnnexCatalog::create(number), m_selection);
    }

    QString sum(const QString &sql, const QVariantList &values = {}) const
    {
        return money(data::SqlGateway::scalar(db(), QStringLiteral("conferir"), sql, values));
    }

    AnnexSelection m_selection;
};

} // namespace

TEST_F(ExecutionAnnexesTest, CommitmentsOfTheMonthWithWhatWasPaidInIt)
{
    const report::TableReport report = build(8);
    // The 2015 commitment dated in March and the one of another type stay out.
    ASSERT_EQ(firstCells(report.body), (QStringList{"00001", "00002", "00004"}));
    EXPECT_EQ(textsOf(report.body.details[0]).mid(6, 3),
              (QStringList{money(1000), money(600), money(400)}));
    EXPECT_EQ(textsOf(report.body.details[1]).mid(6, 3),
              (QStringList{money(-200), money(0), money(-200)}));
    EXPECT_EQ(textsOf(report.body.details[0])[2], u"02.01.001");
    ASSERT_EQ(report.totals.size(), 1);
    const QString march = QStringLiteral("DATAE BETWEEN '2016-03-01' AND '2016-03-31' AND "
                                         "(TPEM IN ('OR','ES','GL') OR PKEMPA IS NOT NULL)");
    EXPECT_EQ(textsOf(report.totals[0]).mid(1, 3),
              (QStringList{sum("SELECT SUM(VADEM) FROM DESPES WHERE " + march),
                           sum("SELECT SUM(S.VAPAG) FROM DESSUB S JOIN DESPES E ON E.PKEMP = "
                               "S.PKEMP WHERE S.DTPAG BETWEEN '2016-03-01' AND '2016-03-31' AND "
                               "E." +
                               march),
                           money(500)}));

    m_selection.hideCancellations = true;
    EXPECT_EQ(firstCells(build(8).body), (QStringList{"00001", "00004"}));
    m_selection.hideCancellations = false;
    m_selection.CodEmp = QStringLiteral("02");
    EXPECT_EQ(firstCells(build(8).body), QStringList{"00004"});
    m_selection.CodEmp = QStringLiteral("00");
    m_selection.linkGroup = QStringLiteral("100");
    const report::TableReport linked = build(8);
    EXPECT_EQ(firstCells(linked.body), (QStringList{"00001", "00002"}));
    EXPECT_TRUE(linked.header.linesAfterTitle.contains(u"VINGRUPO = 100 VINCODIGO = "));
}

TEST_F(ExecutionAnnexesTest, PayablesAtTheMonthsEndPerLinkWithTheExtraBudgetOnesWhenAsked)
{
    const report::TableReport report = build(12);
    // Groups 100.001 (00005 of 2015 first, then 00001), 100.002 and 200.001.
    ASSERT_EQ(report.body.children.size(), 3);
    EXPECT_EQ(firstCells(report.body), (QStringList{"00005", "00001", "00003", "00007", "00004"}));
    const TableLine &subtotal = report.body.children[0].footer.first();
    EXPECT_EQ(subtotal.cells[0].text, u"Sub Total Geral");
    EXPECT_EQ(textsOf(subtotal).mid(1, 2), (QStringList{money(700 + 800), money(600 + 200)}));
    const QString total = sum("SELECT SUM(V.APAGAR) FROM CALCULA_APAGAR('2016-03-31') V JOIN "
                              "DESDIS F ON F.FICHA = V.FICHA WHERE F.EXTRA = 'N'");
    EXPECT_EQ(report.totals[0].cells[2].text, total);
    EXPECT_EQ(total, money(1550));

    // Answered Yes: the extra-budget payable of plan 3211 as well.
    m_selection.allYears = true;
    const report::TableReport all = build(12);
    EXPECT_TRUE(firstCells(all.body).contains(u"00006"));
    EXPECT_EQ(all.totals[0].cells[2].text, money(1950));
    m_selection.CodEmp = QStringLiteral("02");
    EXPECT_EQ(firstCells(build(12).body), QStringList{"00004"});
}

TEST_F(ExecutionAnnexesTest, AdditionalCreditsFromJanuaryPerDecreeAndSource)
{
    const report::TableReport report = build(10);
    EXPECT_EQ(report.header.title, u"DEMOSNTRATIVO DOS CRÉDITOS ADICIONAIS");
    QStringList decrees;
    for (const TableLine &line : report.body.details)
        decrees << line.cells[2].text;
    // Decrees from 1 January to 31 March, in date order, under any law.
    ASSERT_EQ(decrees, (QStringList{"D1", "D4", "D2"}));
    EXPECT_EQ(textsOf(report.body.details[2]).mid(4),
              (QStringList{money(500), money(0), money(0), money(300), money(200)}));
    const QString period = QStringLiteral("DTLAN BETWEEN '2016-01-01' AND '2016-03-31'");
    const auto bySource = [&](const QString &condition) {
        return sum("SELECT SUM(VALOR) FROM DESALD WHERE " + period + " AND " + condition);
    };
    ASSERT_EQ(report.totals.size(), 2);
    EXPECT_EQ(textsOf(report.totals[0]).mid(1),
              (QStringList{money(2050), bySource("IE IN (3, 5)"), bySource("IE = 2"),
                           bySource("IE = 1 AND VALOR > 0"), bySource("IE = 4")}));
    // Only the budget law's decrees count; the annulled side (negative, on a line of credit
    // type OR) does not come back in through the sources' alternative.
    EXPECT_EQ(report.totals[1].cells[0].text,
              QStringLiteral("TOTAL SUPLEMENTADO SOBRE A LEI ORÇAMENTÁRIA: ") + money(2000) +
                  QStringLiteral("  ( 11,111% )"));
    EXPECT_TRUE(report.header.linesAfterTitle.contains(u"RECEITA PREVISTA:  R$ 110.000,00"));
    EXPECT_TRUE(
        report.header.linesAfterTitle.contains(u"LEI ORÇAMENTÁRIA Nº 123/2015 DE 20/12/2015"));
    EXPECT_TRUE(report.header.linesAfterTitle.contains(
        u"PERCENTUAL AUTORIZADO NA LEI ORÇAMENTÁRIA PARA SUPLEMENTAÇÃO: 20,00%   ( 22.000,00 )"));

    // An entity's percentage is its own supplements over its own allocations.
    m_selection.CodEmp = QStringLiteral("01");
    const AdditionalCreditsAnnex::Supplemented hall =
        AdditionalCreditsAnnex::supplemented(db(), m_selection);
    EXPECT_EQ(money(hall.amount.toText()), money(1700));
    EXPECT_EQ(report::NumberFormat::cost().format(hall.percent), u"11,333");
    m_selection.CodEmp = QStringLiteral("02");
    EXPECT_EQ(report::NumberFormat::cost().format(
                  AdditionalCreditsAnnex::supplemented(db(), m_selection).percent),
              u"10,00");

    // February: D2 is not there yet.
    m_selection.CodEmp = QStringLiteral("00");
    m_selection.period = AnnexPeriod(2016, 2);
    EXPECT_EQ(build(10).body.details.size(), 2);
}

TEST_F(ExecutionAnnexesTest, ConsortiumReceiptsPerMemberTownInTheMonthAndUpToIt)
{
    const report::TableReport report = build(13);
    ASSERT_EQ(report.body.details.size(), 2); // GAMA paid only in April
    EXPECT_EQ(textsOf(report.body.details[0]),
              (QStringList{"MUNICÍPIO DE ALFA", money(500), money(1500)}));
    // A receipt without its receipt date is dated by its entry.
    EXPECT_EQ(textsOf(report.body.details[1]),
              (QStringList{"MUNICÍPIO DE BETA", money(300), money(300)}));
    EXPECT_EQ(textsOf(report.totals[0]).mid(1),
              (QStringList{sum("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = "
                               "R.FICHA WHERE D.CODRE = '1220.99.01.01' AND R.DTLAN BETWEEN "
                               "'2016-03-01' AND '2016-03-31'"),
                           sum("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = "
                               "R.FICHA WHERE D.CODRE = '1220.99.01.01' AND R.DTLAN <= "
                               "'2016-03-31'")}));
    m_selection.CodEmp = QStringLiteral("02");
    const report::TableReport chamber = build(13);
    EXPECT_TRUE(chamber.body.isEmpty());
    EXPECT_TRUE(chamber.totals.isEmpty());
    EXPECT_EQ(chamber.signatures.size(), 2);
}
