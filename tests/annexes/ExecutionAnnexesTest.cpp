/*
 * Checks the execution annexes (commitments, payables, additional credits, consortium receipts,
 * cash book, payments, revenue and expense) against one Firebird database loaded from a fixture
 * with two entities. The fixture also holds 2015 carry-overs, a cancellation, an extra-budget
 * allocation and decrees under two laws. Each test starts from March 2016, builds annexes by
 * catalogue number and compares printed texts with money-formatted sums read from the tables.
 * Within a test it changes the selection's entity, link group, month and flags. The revenue and
 * expense tests go one level lower: for several selections they run the annex's query and prepare
 * step and compare the rows, canonicalised and sorted, with a reference statement.
 */
#include "annexes/AdditionalCreditsAnnex.h"
#include "annexes/AnnexCatalog.h"
#include "annexes/AnnexReportBuilder.h"
#include "annexes/ExpenseAnnex.h"
#include "annexes/PaymentsAnnex.h"
#include "annexes/RevenueAnnex.h"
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
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, DOTAC, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV,
  CATEC, CFPRO, VINGRUPO, VINCODIGO, PODER, ORGAO, UNIDADE)
  VALUES (5, 1, 'N', '0201', 700, '04', '122', '0001', '2001', '33903000', '04122000120010',
          '110', '001', '02', '01', '001');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, DOTAC, FUNCAO, PROGRAMA, PROJATIV, CATEC,
  CFPRO, VINGRUPO, VINCODIGO, PODER, ORGAO, UNIDADE)
  VALUES (6, 1, 'N', '0201', 100, '04', '0001', '2001', '33903600', '04122000120011', '100',
          '001', '02', '01', '001');
INSERT INTO TABPODER (PODER, NOME) VALUES ('01', 'LEGISLATIVO');
INSERT INTO TABPODER (PODER, NOME) VALUES ('02', 'EXECUTIVO');
INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '01', 'CÂMARA MUNICIPAL');
INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '01', 'PREFEITURA MUNICIPAL');
INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0101', 'CÂMARA MUNICIPAL');
INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0201', 'SECRETARIA DE SAÚDE');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEC, CODIF, VINGRUPO, VINCODIGO)
  VALUES (108, 5, '00008', '2016-01-20', 90, 'XX', '33903000', 1, NULL, NULL);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEC, CODIF, VINGRUPO, VINCODIGO)
  VALUES (109, 6, '00009', '2016-03-21', 40, 'XX', '33903600', 1, NULL, NULL);
INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, TOTOR, VINGRUPO, VINCODIGO)
  VALUES (53, '1000.00.00', 'N', 1, 5000, '100', '002');
INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1000.00.00.00', 'RECEITAS CORRENTES');
INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1100.00.00.00', 'RECEITA TRIBUTÁRIA');
INSERT INTO RECEIT (FICHA, DTLAN, DTREC, VAREC) VALUES (51, '2016-01-01', '2016-01-01', 60);
INSERT INTO RECEIT (FICHA, DTLAN, DTREC, VAREC) VALUES (53, '2016-01-05', '2016-01-05', 25);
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
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, VAPAG, DTPAG)
  VALUES (107, 1, '2016-03-26', 100, 100, '2016-03-28');
INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, CHEQN, CONTA)
  VALUES (1, 101, 1, '2016-03-08', 550, 50, '000101', '1111-1');
INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, CHEQN, CONTA)
  VALUES (2, 101, 1, '2016-03-08', 50, 5, 'Desconto', '1111-1');
INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, CHEQN, CONTA)
  VALUES (3, 103, 1, '2016-03-02', 300, 0, '000102', '1111-1');
INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, CHEQN, CONTA)
  VALUES (4, 106, 2, '2016-03-12', 100, 0, '000103', '1111-1');
INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, CHEQN, CONTA)
  VALUES (5, 104, 1, '2016-04-02', 300, 0, '000104', '2222-2');
INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'BANCO DO BRASIL');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO)
  VALUES ('1111-1', '001', '111110200', 1, '100', '001');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO)
  VALUES ('CX-01', '000', '111110100', 1, '100', '001');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO)
  VALUES ('CX-03', '104', '311110100', 1, '100', '002');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO)
  VALUES ('2222-2', '001', '111110200', 2, '200', '001');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA) VALUES ('SEMGRUPO', '001', '111110200', 1);
INSERT INTO ORDCRE (ORDCRE, ORDPG) VALUES (1, 7);
INSERT INTO ORDCRE (ORDCRE, ORDPG) VALUES (2, NULL);
INSERT INTO CHEQORD (CHEQORD, ORDPG) VALUES (1, 7);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-01-01', 'SALDO', '1111-1', 'SALDO DO EXERCÍCIO ANTERIOR', 0, 5000);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-02-15', 'CH0', '1111-1', 'CHEQUE DE FEVEREIRO', 1000, 0);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, ORDCRE)
  VALUES ('2016-03-02', 'DEP1', '1111-1', 'DEPÓSITO', 0, 1000, 2);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, ORDCRE, CHEQORD)
  VALUES ('2016-03-05', '000101', '1111-1', 'PAGAMENTO DA ORDEM 7', 300, 0, 1, 1);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-03-05', 'DESCON', '1111-1', 'DESCONTO DA ORDEM 7', 50, 0);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-03-10', 'ZERO', '1111-1', 'ESTORNO SEM VALOR', 0, 0);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-04-01', 'ABR', '1111-1', 'DEPÓSITO DE ABRIL', 0, 777);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-01-01', 'SALDO', 'CX-01', 'SALDO DO EXERCÍCIO ANTERIOR', 0, 200);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-03-15', 'VALE', 'CX-01', 'VALE TRANSPORTE', 20, 0);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-03-20', 'SUP', 'CX-03', 'SUPRIMENTO', 0, 30);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-03-03', 'DEP2', '2222-2', 'DUODÉCIMO', 0, 400);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI)
  VALUES ('2016-03-04', 'DEP3', 'SEMGRUPO', 'CONTA SEM VÍNCULO', 0, 99);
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

// The same money text the annexes print, so expectations compare formatted strings.
QString money(const QVariant &value)
{
    return report::NumberFormat::money().format(report::Decimal::fromVariant(value));
}

QStringList textsOf(const TableLine &line)
{
    // Blank cells are kept, so an index into the list is the column's position; the mid and index
    // checks below rely on that.
    QStringList texts;
    for (const report::TableCell &cell : line.cells)
        texts << cell.text;
    return texts;
}

// The first cell of every detail line, depth first.
QStringList firstCells(const TableSection &section)
{
    // A section's own details come before its children's, each child in order, so the list follows
    // the printed order of the first column.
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
    // Runs once for the suite: every test reads the same loaded database.
    static void SetUpTestSuite() { createSuite(kFixture, QStringLiteral("execucao")); }

    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
        // Each test starts from March 2016; gtest's fresh fixture per test discards the selection
        // changes a test makes.
        m_selection.period = AnnexPeriod(2016, 3);
    }

    report::TableReport build(int number) const
    {
        return AnnexReportBuilder::build(db(), *AnnexCatalog::create(number), m_selection);
    }

    QString sum(const QString &sql, const QVariantList &values = {}) const
    {
        // Formats a check query's result as the annexes print money, so it can be compared with
        // report texts.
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
    // 00001: committed 1000, paid 600 in March, 1000 − 600 = 400 left; the cancellation 00002 has
    // no payment and keeps its stored −200.
    EXPECT_EQ(textsOf(report.body.details[0]).mid(6, 3),
              (QStringList{money(1000), money(600), money(400)}));
    EXPECT_EQ(textsOf(report.body.details[1]).mid(6, 3),
              (QStringList{money(-200), money(0), money(-200)}));
    // The unit column joins allocation 1's PODER, ORGAO and UNIDADE with dots: 02, 01 and 001.
    EXPECT_EQ(textsOf(report.body.details[0])[2], u"02.01.001");
    ASSERT_EQ(report.totals.size(), 1);
    const QString march = QStringLiteral("DATAE BETWEEN '2016-03-01' AND '2016-03-31' AND "
                                         "(TPEM IN ('OR','ES','GL') OR PKEMPA IS NOT NULL)");
    // The month's commitments sum to 1000 − 200 + 300 = 1100; of their payments only 00001's 600
    // falls in March, 00004's being in April, which leaves 500.
    EXPECT_EQ(textsOf(report.totals[0]).mid(1, 3),
              (QStringList{sum("SELECT SUM(VADEM) FROM DESPES WHERE " + march),
                           sum("SELECT SUM(S.VAPAG) FROM DESSUB S JOIN DESPES E ON E.PKEMP = "
                               "S.PKEMP WHERE S.DTPAG BETWEEN '2016-03-01' AND '2016-03-31' AND "
                               "E." +
                               march),
                           money(500)}));

    // Hiding cancellations drops 00002.
    m_selection.hideCancellations = true;
    EXPECT_EQ(firstCells(build(8).body), (QStringList{"00001", "00004"}));
    m_selection.hideCancellations = false;
    // Entity 02 owns only allocation 3, hence only 00004.
    m_selection.CodEmp = QStringLiteral("02");
    EXPECT_EQ(firstCells(build(8).body), QStringList{"00004"});
    // Entity 00 lists every entity again; link group 100 keeps 00001 and 00002, drops 00004 of
    // group 200, and the header prints the empty link code after the group.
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
    // Group 100.001: committed 700 for 00005 and 1000 − 200 = 800 for 00001; still to pay 700 −
    // 100 = 600 and 800 − 600 = 200.
    EXPECT_EQ(textsOf(subtotal).mid(1, 2), (QStringList{money(700 + 800), money(600 + 200)}));
    // The other groups add 00003's 500 − 300 = 200, 00007's 250 − 100 = 150 and 00004's 300, paid
    // only in April: 600 + 200 + 200 + 150 + 300 = 1450.
    const QString total = sum("SELECT SUM(V.APAGAR) FROM CALCULA_APAGAR('2016-03-31') V JOIN "
                              "DESDIS F ON F.FICHA = V.FICHA JOIN DESPES E ON E.PKEMP = V.PKEMP "
                              "WHERE F.EXTRA = 'N' AND E.VINGRUPO IS NOT NULL");
    EXPECT_EQ(report.totals[0].cells[2].text, total);
    EXPECT_EQ(total, money(1450));

    // Answered Yes: the extra-budget payable of plan 3211 as well.
    m_selection.allYears = true;
    const report::TableReport all = build(12);
    EXPECT_TRUE(firstCells(all.body).contains(u"00006"));
    // allYears brings in 00006 of extra-budget allocation 4 with its 400: 1450 + 400 = 1850.
    EXPECT_EQ(all.totals[0].cells[2].text, money(1850));
    // Entity 02 again has only 00004.
    m_selection.CodEmp = QStringLiteral("02");
    EXPECT_EQ(firstCells(build(12).body), QStringList{"00004"});
}

TEST_F(ExecutionAnnexesTest, AdditionalCreditsFromJanuaryPerDecreeAndSource)
{
    // Annex 10 lists decrees dated from January to the selected month.
    const report::TableReport report = build(10);
    EXPECT_EQ(report.header.title, u"DEMOSNTRATIVO DOS CRÉDITOS ADICIONAIS");
    QStringList decrees;
    for (const TableLine &line : report.body.details)
        decrees << line.cells[2].text;
    // Decrees from 1 January to 31 March, in date order, under any law.
    ASSERT_EQ(decrees, (QStringList{"D1", "D4", "D2"}));
    // D2's positive entries are 300 of IE 1 and 200 of IE 4, 500 in all; its −300 of IE 1 on
    // allocation 1 falls outside every source column.
    EXPECT_EQ(textsOf(report.body.details[2]).mid(4),
              (QStringList{money(500), money(0), money(0), money(300), money(200)}));
    const QString period = QStringLiteral("DTLAN BETWEEN '2016-01-01' AND '2016-03-31'");
    const auto bySource = [&](const QString &condition) {
        return sum("SELECT SUM(VALOR) FROM DESALD WHERE " + period + " AND " + condition);
    };
    ASSERT_EQ(report.totals.size(), 2);
    // Grand total 2050 = D1's 1000 + 500, D4's 50 and D2's 500; by source, IE 3 or 5 gives 1000 +
    // 50, IE 2 gives 500, positive IE 1 gives 300 and IE 4 gives 200.
    EXPECT_EQ(textsOf(report.totals[0]).mid(1),
              (QStringList{money(2050), bySource("IE IN (3, 5)"), bySource("IE = 2"),
                           bySource("IE = 1 AND VALOR > 0"), bySource("IE = 4")}));
    // Only the budget law's decrees count; the annulled side (negative, on a line of credit
    // type OR) does not come back in through the sources' alternative.
    EXPECT_EQ(report.totals[1].cells[0].text,
              QStringLiteral("TOTAL SUPLEMENTADO SOBRE A LEI ORÇAMENTÁRIA: ") + money(2000) +
                  QStringLiteral("  ( 10,638% )"));
    // The 10,638% above is 2000 (D1's 1500 plus D2's 500, without D4 of the other law) over the
    // allocations' 10000 + 5000 + 3000 + 700 + 100 = 18800; forecast revenue is 5000 + 20000 +
    // 80000 + 10000 = 115000, and 20% of it is 23000.
    EXPECT_TRUE(report.header.linesAfterTitle.contains(u"RECEITA PREVISTA:  R$ 115.000,00"));
    EXPECT_TRUE(
        report.header.linesAfterTitle.contains(u"LEI ORÇAMENTÁRIA Nº 123/2015 DE 20/12/2015"));
    EXPECT_TRUE(report.header.linesAfterTitle.contains(
        u"PERCENTUAL AUTORIZADO NA LEI ORÇAMENTÁRIA PARA SUPLEMENTAÇÃO: 20,00%   ( 23.000,00 )"));

    // An entity's percentage is its own supplements over its own allocations.
    m_selection.CodEmp = QStringLiteral("01");
    // Entity 01: D1's 1500 plus D2's 200 on allocation 2 = 1700, over its allocations 10000 + 5000
    // + 0 + 700 + 100 = 15800, gives 10,759%.
    const AdditionalCreditsAnnex::Supplemented hall =
        AdditionalCreditsAnnex::supplemented(db(), m_selection);
    EXPECT_EQ(money(hall.amount.toText()), money(1700));
    EXPECT_EQ(report::NumberFormat::cost().format(hall.percent), u"10,759");
    // Entity 02: D2's 300 over allocation 3's 3000 is 10%.
    m_selection.CodEmp = QStringLiteral("02");
    EXPECT_EQ(report::NumberFormat::cost().format(
                  AdditionalCreditsAnnex::supplemented(db(), m_selection).percent),
              u"10,00");

    // February: D2 is not there yet.
    m_selection.CodEmp = QStringLiteral("00");
    m_selection.period = AnnexPeriod(2016, 2);
    // D1 and D4 remain.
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
    // 500 + 300 = 800 in the month and 1500 + 300 = 1800 up to it; the check filters on the entry
    // date, which equals the receipt date wherever one is set.
    EXPECT_EQ(textsOf(report.totals[0]).mid(1),
              (QStringList{sum("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = "
                               "R.FICHA WHERE D.CODRE = '1220.99.01.01' AND R.DTLAN BETWEEN "
                               "'2016-03-01' AND '2016-03-31'"),
                           sum("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = "
                               "R.FICHA WHERE D.CODRE = '1220.99.01.01' AND R.DTLAN <= "
                               "'2016-03-31'")}));
    // The chamber has no receipts on this code: body and totals stay empty, yet its two signatures
    // still print.
    m_selection.CodEmp = QStringLiteral("02");
    const report::TableReport chamber = build(13);
    EXPECT_TRUE(chamber.body.isEmpty());
    EXPECT_TRUE(chamber.totals.isEmpty());
    EXPECT_EQ(chamber.signatures.size(), 2);
}

TEST_F(ExecutionAnnexesTest, CashBookRunsTheBalanceFromTheOpeningAndNumbersEachPrintFromOne)
{
    // Reads one column of every detail line, in printed order.
    const auto column = [](const report::TableReport &report, int index) {
        QStringList texts;
        for (const TableLine &line : report.body.details)
            texts << line.cells[index].text;
        return texts;
    };
    const report::TableReport book = build(7);
    // Accounts without a link group never enter; movements without value neither.
    EXPECT_EQ(column(book, 2), (QStringList{"DEP1", "DEP2", "DESCON", "000101", "VALE", "SUP"}));
    EXPECT_EQ(column(book, 0), (QStringList{"00001", "00002", "00003", "00004", "00005", "00006"}));
    // Opening 4200 is 1111-1's 5000 less February's 1000 plus CX-01's 200; then +1000, +400, −50,
    // −300, −20 and +30 give 5200 through 5260. April's deposit lies past the month.
    EXPECT_EQ(column(book, 6), (QStringList{money(5200), money(5600), money(5550), money(5250),
                                            money(5230), money(5260)}));
    const QString grouped = QStringLiteral(
        "SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O JOIN DESCON C ON C.CONTA = O.CONTA WHERE "
        "C.VINGRUPO IS NOT NULL AND O.DTLAN ");
    // One header line carrying the linked accounts' balance before the month.
    ASSERT_EQ(book.body.header.size(), 1);
    EXPECT_EQ(textsOf(book.body.header[0]),
              (QStringList{"Saldo Anterior", sum(grouped + "< '2016-03-01'")}));
    ASSERT_EQ(book.totals.size(), 1);
    EXPECT_EQ(textsOf(book.totals[0]),
              (QStringList{"Saldo Seguinte", sum(grouped + "<= '2016-03-31'")}));
    // The closing balance equals the last running balance, so the running column and the closing
    // sum agree.
    EXPECT_EQ(book.totals[0].cells[1].text, column(book, 6).last());
    // Printed again: numbered from 1 again.
    EXPECT_EQ(column(build(7), 0).first(), u"00001");

    // Hiding discounts drops DESCON and the payment 000101 as well: 4200 + 1000 + 400 − 20 + 30 =
    // 5610.
    m_selection.hideDiscounts = true;
    const report::TableReport plain = build(7);
    EXPECT_EQ(column(plain, 2), (QStringList{"DEP1", "DEP2", "VALE", "SUP"}));
    EXPECT_EQ(plain.totals[0].cells[1].text, money(5610));
    m_selection.hideDiscounts = false;
    // Cash only keeps the two CX accounts: opening 200, then 200 − 20 + 30 = 210.
    m_selection.cashOnly = true;
    const report::TableReport cash = build(7);
    EXPECT_EQ(column(cash, 2), (QStringList{"VALE", "SUP"}));
    EXPECT_EQ(textsOf(cash.body.header[0]).last(), money(200));
    EXPECT_EQ(cash.totals[0].cells[1].text, money(210));
    m_selection.cashOnly = false;

    // January starts on the 2nd: the opening entries of the 1st are the balance before.
    m_selection.period = AnnexPeriod(2016, 1);
    // Nothing moves in January from the 2nd on, and the opening balance is 5000 + 200 = 5200.
    const report::TableReport january = build(7);
    EXPECT_TRUE(january.body.details.isEmpty());
    EXPECT_EQ(textsOf(january.body.header[0]).last(), money(5200));
    m_selection.period = AnnexPeriod(2016, 3);
    // Entity 02 owns only account 2222-2.
    m_selection.CodEmp = QStringLiteral("02");
    EXPECT_EQ(column(build(7), 2), QStringList{"DEP2"});
}

TEST_F(ExecutionAnnexesTest, PaymentsOfTheMonthByTypeWithNoDiscountOnADiscountDocument)
{
    // Builds annex 9 and returns each detail's commitment number and document joined by '/',
    // together with the whole report.
    const auto listed = [this] {
        const report::TableReport report = build(9);
        QStringList rows;
        for (const TableLine &line : report.body.details)
            rows << line.cells[0].text + '/' + line.cells[6].text;
        return std::make_pair(rows, report);
    };
    const auto [budget, report] = listed();
    // Budget payments of March are RATEIO rows 1, 2 and 3; row 4 is on the extra-budget allocation
    // and row 5 is dated in April.
    EXPECT_EQ(budget, (QStringList{"00001/000101", "00001/Desconto", "00003/000102"}));
    // The Desconto document shows its 50 but a 0 discount, though its stored DESCO is 5.
    EXPECT_EQ(textsOf(report.body.details[1]).mid(2, 2), (QStringList{money(50), money(0)}));
    // 550 + 50 + 300 = 900 paid and 50 + 0 + 0 = 50 discounted.
    EXPECT_EQ(textsOf(report.totals[0]).mid(1, 2), (QStringList{money(900), money(50)}));
    EXPECT_TRUE(report.header.linesAfterTitle.contains(u"ORÇAMENTÁRIA"));

    m_selection.budget = false;
    m_selection.extraBudget = true;
    // Extra-budget only: row 4, on commitment 00006.
    EXPECT_EQ(listed().first, QStringList{"00006/000103"});
    EXPECT_TRUE(listed().second.header.linesAfterTitle.contains(u"EXTRA ORÇAMENTÁRIA"));
    m_selection.budget = true;
    // Both kinds give the four March rows, 550 + 50 + 300 + 100 = 1000, under a header without the
    // budget label.
    const auto [both, bothReport] = listed();
    EXPECT_EQ(both.size(), 4);
    EXPECT_EQ(bothReport.totals[0].cells[1].text,
              sum("SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE DTLAN BETWEEN '2016-03-01' AND "
                  "'2016-03-31'"));
    EXPECT_FALSE(bothReport.header.linesAfterTitle.contains(u"ORÇAMENTÁRIA"));
    m_selection.budget = false;
    m_selection.extraBudget = false;
    // Asking for neither lists the same rows as both, with a different header text.
    const auto [neither, neitherReport] = listed();
    EXPECT_EQ(neither, both);
    EXPECT_TRUE(neitherReport.header.linesAfterTitle.contains(u"Orçamentário"));

    // Commitment 00007 was paid in March without its payment split over it.
    const PaymentsAnnex annex;
    // notice is checked apart from build: March gives the warning text, and February, with no such
    // payment, gives an empty notice.
    EXPECT_EQ(annex.notice(db(), m_selection), PaymentsAnnex::warningText());
    m_selection.period = AnnexPeriod(2016, 2);
    EXPECT_TRUE(annex.notice(db(), m_selection).isEmpty());
}

namespace {

// The rows as sorted texts of the fields, amounts read exactly, for comparing two forms.
QStringList canonical(const QList<Annex::Row> &rows, const QStringList &texts,
                      const QStringList &amounts)
{
    QStringList lines;
    for (const Annex::Row &row : rows) {
        QStringList parts;
        // Nulls print as <null> so a missing value never equals an empty text, and amounts go
        // through Decimal so one number read as different numeric types yields the same text;
        // sorting makes the comparison ignore row order.
        for (const QString &field : texts)
            parts << (row.value(field).isNull() ? QStringLiteral("<null>")
                                                : row.value(field).toString());
        for (const QString &field : amounts)
            parts << report::Decimal::fromVariant(row.value(field)).toText();
        lines << parts.join(QLatin1Char(';'));
    }
    lines.sort();
    return lines;
}

} // namespace

TEST_F(ExecutionAnnexesTest, RevenueLevelsFromOneCallEqualTheGroupedStatementPerLevel)
{
    const RevenueAnnex annex;
    const QStringList texts{QStringLiteral("NIVEL"), QStringLiteral("NOME")};
    // The cases cover March, January, entity 02 alone and link group 100, so both forms are
    // compared under each filter.
    for (const auto &[month, entity, group] :
         {std::tuple{3, "00", ""}, std::tuple{1, "00", ""}, std::tuple{3, "02", ""},
          std::tuple{3, "00", "100"}}) {
        m_selection.period = AnnexPeriod(2016, month);
        m_selection.CodEmp = QString::fromLatin1(entity);
        m_selection.linkGroup = QString::fromLatin1(group);
        // The annex's own path: its query's rows passed through prepare.
        const QList<Annex::Row> rows = annex.prepare(
            db(), m_selection,
            AnnexReportBuilder::rowsOf(db(), QStringLiteral("teste"), annex.query(m_selection)));
        // The reference: the per-level statement, run as is.
        const QList<Annex::Row> literal = AnnexReportBuilder::rowsOf(
            db(), QStringLiteral("teste"), RevenueAnnex::perLevelQuery(m_selection));
        // Month, entity and group are streamed so a failure names the selection that differed.
        EXPECT_EQ(canonical(rows, texts, RevenueAnnex::amountFields()),
                  canonical(literal, texts, RevenueAnnex::amountFields()))
            << month << entity << group;
    }
    // Reset so the report below is built for March with defaults, not with the loop's last entity
    // and group.
    m_selection = AnnexSelection();
    m_selection.period = AnnexPeriod(2016, 3);
    const report::TableReport report = build(5);
    // Code 1000.00.00.00 at the first level (every line) and, once, for the line whose code is
    // the same at levels 2, 6 and 7.
    QStringList codes;
    for (const TableLine &line : report.body.details)
        codes << line.cells[0].text;
    EXPECT_EQ(codes.count(u"1000.00.00.00"), 2);
    EXPECT_EQ(textsOf(report.body.details[0])[1], u"RECEITAS CORRENTES");
    const QString march = QStringLiteral("COALESCE(R.DTREC, R.DTLAN) BETWEEN '2016-03-01' AND "
                                         "'2016-03-31'");
    // Forecast 5000 + 20000 + 80000 + 10000 = 115000; March collects 500 + 300 + 4000 = 4800,
    // BETA's 300 dated by its entry; up to March adds January's 60 + 25 + 1000 for 5885.
    EXPECT_EQ(textsOf(report.totals[0]).mid(1, 3),
              (QStringList{sum("SELECT SUM(TOTOR) FROM RECDIS WHERE EXTRA = 'N'"),
                           sum("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = "
                               "R.FICHA WHERE D.EXTRA = 'N' AND " +
                               march),
                           sum("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = "
                               "R.FICHA WHERE D.EXTRA = 'N' AND COALESCE(R.DTREC, R.DTLAN) <= "
                               "'2016-03-31'")}));
    // January takes the month's revenue from the 2nd: the receipt of the 1st is not the month's.
    m_selection.period = AnnexPeriod(2016, 1);
    // January counts 1000 + 25 = 1025, without the 60 received on the 1st.
    EXPECT_EQ(build(5).totals[0].cells[2].text, money(1000 + 25));
}

TEST_F(ExecutionAnnexesTest, ExpenseLinesFromGroupedSumsEqualTheCorrelatedStatement)
{
    const ExpenseAnnex annex;
    const QStringList texts{QStringLiteral("CODLO"), QStringLiteral("CFPRO"),
                            QStringLiteral("CATEC")};
    // Every movement field plus the allocation and balance fields are compared as amounts.
    QStringList amounts = ExpenseAnnex::movementFields();
    amounts << QStringLiteral("DOTAC") << QStringLiteral("DOTACAOATU")
            << QStringLiteral("SUPLEMENTACAO") << QStringLiteral("SALDODISPONIVEL")
            << QStringLiteral("RESTOSPAGAR");
    // Five cases add December and entity 01 to the kinds of selection the revenue test uses.
    for (const auto &[month, entity, group] :
         {std::tuple{3, "00", ""}, std::tuple{1, "00", ""}, std::tuple{12, "00", ""},
          std::tuple{3, "01", ""}, std::tuple{3, "00", "100"}}) {
        m_selection.period = AnnexPeriod(2016, month);
        m_selection.CodEmp = QString::fromLatin1(entity);
        m_selection.linkGroup = QString::fromLatin1(group);
        const QList<Annex::Row> rows = annex.prepare(
            db(), m_selection,
            AnnexReportBuilder::rowsOf(db(), QStringLiteral("teste"), annex.query(m_selection)));
        // The correlated statement does not carry the derived columns, so derive fills them on
        // each row before comparing.
        QList<Annex::Row> literal = AnnexReportBuilder::rowsOf(
            db(), QStringLiteral("teste"), ExpenseAnnex::correlatedQuery(m_selection));
        for (Annex::Row &row : literal)
            ExpenseAnnex::derive(row);
        // Guards against two empty lists comparing equal and passing without checking anything.
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(canonical(rows, texts, amounts), canonical(literal, texts, amounts))
            << month << entity << group;
    }

    m_selection = AnnexSelection();
    m_selection.period = AnnexPeriod(2016, 3);
    const report::TableReport report = build(6);
    ASSERT_EQ(report.body.children.size(), 2); // the chamber's unit, then the health one
    const TableSection &health = report.body.children[1];
    // Each unit starts a new page.
    EXPECT_TRUE(health.newPage);
    ASSERT_EQ(health.details.size(), 3);
    // The line of allocations 1 and 5: committed 1000 + 90, annulled -200 (stored negative),
    // paid 600 - the 2015 commitment dated in March is last year's.
    const QStringList line = textsOf(health.details[0]);
    // Allocations 1 and 5 share element 33903000 and the programme code, so they fold into one
    // line.
    EXPECT_EQ(line[4], u"33903000");
    EXPECT_EQ(line.mid(7, 4), (QStringList{money(1000), money(1090), money(-200), money(-200)}));
    EXPECT_EQ(line[16], money(1090 - 200 - 600));
    // The line whose sub-function is empty matches no movement.
    EXPECT_EQ(textsOf(health.details[2])[8], money(0));
    EXPECT_EQ(textsOf(health.footer.first())[0], u"TOTAL DA UNIDADE");
    const QStringList total = textsOf(report.totals.first());
    EXPECT_EQ(total[0], u"TOTAL GERAL");
    // Paid up to March on budget allocations with a programme: 550 + 50 for 00001 and 300 for
    // 00003; 00004's payment is in April and 00006 sits on the extra-budget allocation.
    EXPECT_EQ(total[11], sum("SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P JOIN DESPES E ON "
                             "E.PKEMP = P.PKEMP JOIN DESDIS D ON D.FICHA = E.FICHA WHERE "
                             "D.EXTRA = 'N' AND D.CFPRO IS NOT NULL AND P.DTLAN <= '2016-03-31'"));
    // Committed from January to March with positive amounts, leaving out allocation 6, whose
    // sub-function is empty.
    EXPECT_EQ(total[4], sum("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = "
                            "E.FICHA WHERE D.SUBFUNCAO IS NOT NULL AND D.CFPRO IS NOT NULL AND "
                            "E.VADEM > 0 AND E.DATAE BETWEEN '2016-01-01' AND '2016-03-31'"));
}
