/*
 * Runs the suite schema's procedures and views against small fixtures and compares their rows. The
 * objects are CALCULA_APAGAR, VIEWLIQ, VIEWVAPAG, CONCILIA, CONCILIACAO and RECEITA_NIVEL, and
 * each row arrives as one pipe-joined text with dates as YYYY-MM-DD. One database built from
 * SchemaScripts::suite() serves the whole file. SetUp opens a transaction, the test inserts its
 * fixture and queries, and TearDown rolls back, so no test sees another's rows.
 */
#include "data/SchemaScripts.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using test::CreatedDatabase;

namespace {

// One suite database for the file; every test writes its small fixture in a transaction that
// is rolled back, so the procedures see exactly that fixture.
class SuiteProcedures : public ::testing::Test
{
protected:
    // Built once, before the first test of the file, and released after the last.
    static void SetUpTestSuite()
    {
        s_suite =
            CreatedDatabase::forSuite(QStringLiteral("ZOLT2016.FDB"), data::SchemaScripts::suite());
    }
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        // The transaction has to be open before the fixture inserts. Otherwise the rollback in
        // TearDown would not remove them.
        db().db().transaction();
    }

    void TearDown() override
    {
        // Checks s_suite first, because db() dereferences it.
        if (s_suite)
            db().db().rollback();
    }

    static CreatedDatabase &db() { return *s_suite; }
    static QStringList rows(const char *sql) { return db().rows(QString::fromLatin1(sql)); }

    static std::unique_ptr<CreatedDatabase> s_suite;
};

std::unique_ptr<CreatedDatabase> SuiteProcedures::s_suite;

// Decodes each text as UTF-8, so accented names such as DEPÓSITO compare correctly with what the
// database returns.
QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

/* Commitments of 2016 and one carried over from 2015:
   10: 1000 on 10.01, annulled by 100 on 20.01; parcel liquidated 600 on 01.02, paid 400 on 05.02
   12: 500 on 10.01, liquidated and paid whole on 05.02
   13: 300 of 2015 on a processed carried-over allocation, 100 paid on 05.02.2016
   14: 800 of 2015, not processed, 200 liquidated in 2015 and paid on 15.01.2016
   15: 250 on 10.03 */
void insertCommitments(const CreatedDatabase &db)
{
    // FICHA 1 is an ordinary allocation. FICHAs 2 and 3 are carried over (EXTRA 'S', BALCO 3211),
    // with RPROC 'S' and 'N' for processed and not processed. PKEMPA 10 on row 11 makes it the
    // annulment of commitment 10.
    db.exec(lines({
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 'N', '331100000')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 'S', '3211', 'S')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (3, 1, 'S', '3211', 'N')",
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEC) "
        "VALUES (10, 1, '000001', '10.01.2016', 1000, '3.3.90.30')",
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, PKEMPA) "
        "VALUES (11, 1, '000001', '20.01.2016', -100, 10)",
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) "
        "VALUES (12, 1, '000002', '10.01.2016', 500)",
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) "
        "VALUES (13, 2, '000377', '10.06.2015', 300)",
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) "
        "VALUES (14, 3, '000378', '11.06.2015', 800)",
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) "
        "VALUES (15, 1, '000003', '10.03.2016', 250)",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, DTPAG, VAPAG) "
        "VALUES (10, 1, '01.02.2016', 600, '05.02.2016', 400)",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, DTPAG, VAPAG) "
        "VALUES (12, 1, '05.02.2016', 500, '05.02.2016', 500)",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (13, 1, '05.02.2016', 100)",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, DTPAG, VAPAG) "
        "VALUES (14, 1, '20.11.2015', 200, '15.01.2016', 200)",
    }));
}

} // namespace

TEST_F(SuiteProcedures, CalculaApagarGivesWhatIsStillPayableAtTheDate)
{
    insertCommitments(db());
    // PROCESSADO is the part liquidated but unpaid, and NPROCESSADO the part not yet liquidated.
    // Rows with nothing left to pay drop out, like 12 once paid on 05.02.
    const char *const columns =
        "SELECT PKEMP, FICHA, NEMPG, VADEM, APAGAR, PROCESSADO, NPROCESSADO FROM CALCULA_APAGAR";
    // PKEMP|FICHA|NEMPG|VADEM|APAGAR|PROCESSADO|NPROCESSADO
    const struct
    {
        const char *date;
        QStringList expected;
    } cases[] = {
        {"31.12.2016", lines({"10|1|000001|900|500|200|300", "13|2|000377|300|200|200|0",
                              "14|3|000378|800|600|0|600", "15|1|000003|250|250|0|250"})},
        {"31.01.2016", lines({"10|1|000001|900|900|0|900", "12|1|000002|500|500|0|500",
                              "13|2|000377|300|300|300|0", "14|3|000378|800|600|0|600"})},
        {"15.01.2016", lines({"10|1|000001|1000|1000|0|1000", "12|1|000002|500|500|0|500",
                              "13|2|000377|300|300|300|0", "14|3|000378|800|600|0|600"})},
        {"01.01.2016", lines({"13|2|000377|300|300|300|0", "14|3|000378|800|800|200|600"})},
        {"01.01.2010", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db().rows(QStringLiteral("%1('%2') ORDER BY PKEMP")
                                .arg(QLatin1String(columns), QLatin1String(c.date))),
                  c.expected)
            << c.date;
}

TEST_F(SuiteProcedures, CalculaApagarJoinsAsTheCarriedOverChecksUseIt)
{
    insertCommitments(db());
    // Gives both carried-over commitments the same prior unit code. No TABUNIDADE row matches it,
    // so the LEFT JOIN still keeps them, and DISTINCT folds 13 and 14 into the one expected value.
    db().exec(lines({"UPDATE DESPES SET CODLO_ANT = '000999' WHERE PKEMP IN (13, 14)"}));
    EXPECT_EQ(rows("SELECT DISTINCT P.CODLO_ANT FROM CALCULA_APAGAR('01.01.2016') C "
                   "JOIN DESDIS D ON D.FICHA = C.FICHA JOIN DESPES P ON P.PKEMP = C.PKEMP "
                   "LEFT JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT "
                   "WHERE D.BALCO LIKE '3211%' AND C.VADEM > 0 AND P.CODLO_ANT <> ''"),
              lines({"000999"}));
}

TEST_F(SuiteProcedures, ViewsSplitParcelsIntoLiquidationsAndPayments)
{
    insertCommitments(db());
    // VIEWLIQ gives one row per liquidated parcel, with DTLIQ as DATAE and VALIQ as VADEM.
    // Commitment 13 has a payment but no liquidation, so it is absent.
    EXPECT_EQ(rows("SELECT PKEMP, DATAE, VADEM FROM VIEWLIQ ORDER BY PKEMP"),
              lines({"10|2016-02-01|600", "12|2016-02-05|500", "14|2015-11-20|200"}));
    // Only February payments are kept: 400, 500 and 100. Commitment 14's payment of 15.01 is
    // filtered out by month.
    EXPECT_EQ(rows("SELECT PKEMP, SUM(CAST(COALESCE(VAPAG, 0) AS DOUBLE PRECISION)) FROM VIEWVAPAG "
                   "WHERE EXTRACT(MONTH FROM DTPAG) = 2 GROUP BY PKEMP ORDER BY PKEMP"),
              lines({"10|400", "12|500", "13|100"}));
}

namespace {

/* Bank account 12345-X and a cash account. Books (CREDI in, DEBIT out): opening 1000 cleared
   on 01.01, cheque 200 on 10.01 never cleared, deposit 50 on 30.01 cleared on 02.02. The
   statement also shows a fee of 15 on 15.01 (booked on 10.02, which settles that line) and
   interest of 8 on 25.01 that the books never take. Cash: 70 on 05.01. */
void insertAccounts(const CreatedDatabase &db)
{
    // 12345-X has BANCO '001' and CX1 has BANCO '000'. ORDCAI rows with DTCONC are cleared at that
    // date. The ledger row dated 10.02 carries DTCONC 15.01, which pairs it with the statement fee
    // whose DTBAIXA is 10.02.
    db.exec(lines({
        "INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA) VALUES ('12345-X', '001', '3112', 1)",
        "INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA) VALUES ('CX1', '000', '3111', 1)",
        "INSERT INTO ORDCAI (DTLAN, CONTA, NOME, CREDI, DEBIT, DTCONC) "
        "VALUES ('01.01.2016', '12345-X', 'SALDO ANTERIOR', 1000, 0, '01.01.2016')",
        "INSERT INTO ORDCAI (DTLAN, CONTA, NOME, CREDI, DEBIT, CHEQN) "
        "VALUES ('10.01.2016', '12345-X', 'PAGAMENTO FORNECEDOR', 0, 200, '850123')",
        "INSERT INTO ORDCAI (DTLAN, CONTA, NOME, CREDI, DEBIT, DTCONC) "
        "VALUES ('30.01.2016', '12345-X', 'DEPÓSITO ISS', 50, 0, '02.02.2016')",
        "INSERT INTO ORDCAI (DTLAN, CONTA, NOME, CREDI, DEBIT, DTCONC) "
        "VALUES ('10.02.2016', '12345-X', 'TARIFA BANCÁRIA', 0, 15, '15.01.2016')",
        "INSERT INTO ORDCAI (DTLAN, CONTA, NOME, CREDI, DEBIT) "
        "VALUES ('05.01.2016', 'CX1', 'RECEBIMENTO', 70, 0)",
        "INSERT INTO EXTRATO (ID, CONTA, DTLAN, DOC, NOME, DEBIT, DTBAIXA) "
        "VALUES (0, '12345-X', '15.01.2016', '77', 'TARIFA', 15, '10.02.2016')",
        "INSERT INTO EXTRATO (ID, CONTA, DTLAN, DOC, NOME, CREDI) "
        "VALUES (0, '12345-X', '25.01.2016', '78', 'RENDIMENTO', 8)",
    }));
}

} // namespace

TEST_F(SuiteProcedures, ConciliaListsTheReconcilingItemsOfEachAccount)
{
    insertAccounts(db());
    // Book 850 = statement 993 + deposit 50 - cheque 200 - interest 8 + fee 15.
    EXPECT_EQ(rows("SELECT CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT, SALDO "
                   "FROM CONCILIA('31.01.2016') ORDER BY CONTA, GRUPO"),
              lines({"12345-X|0|SALDO CONFORME EXTRATO BANCARIO|2016-01-31|null|993|0|993",
                     "12345-X|1|DEPÓSITO ISS|2016-01-30|null|50|0|0",
                     "12345-X|2|RENDIMENTO|2016-01-25|78|8|0|0",
                     "12345-X|3|PAGAMENTO FORNECEDOR|2016-01-10|850123|0|200|0",
                     "12345-X|4|TARIFA|2016-01-15|77|0|15|0",
                     "12345-X|5|SALDO CONFORME CONTABILIDADE|2016-01-31|null|850|0|850",
                     "CX1|0|SALDO CONFORME EXTRATO BANCARIO|2016-01-31|null|70|0|70",
                     "CX1|5|SALDO CONFORME CONTABILIDADE|2016-01-31|null|70|0|70"}));
    // A month later the deposit has cleared and the fee is booked: book 835, statement 1043.
    EXPECT_EQ(rows("SELECT CONTA, GRUPO, CREDI, DEBIT FROM CONCILIA('29.02.2016') "
                   "WHERE CONTA = '12345-X' ORDER BY GRUPO"),
              lines({"12345-X|0|1043|0", "12345-X|2|8|0", "12345-X|3|0|200", "12345-X|5|835|0"}));
}

TEST_F(SuiteProcedures, ConciliacaoStartsAtTheStatementAndEndsAtTheBooks)
{
    insertAccounts(db());
    // The annex passes its date as MM/DD/YYYY text.
    EXPECT_EQ(rows("SELECT CC.CONTA, CC.GRUPO, CC.DATA, CC.CHEQUE, CC.CREDIT, CC.DEBIT, CC.SALDO "
                   "FROM CONCILIACAO('01/31/2016') CC "
                   "INNER JOIN DESCON DC ON DC.CONTA = CC.CONTA WHERE DC.BANCO = '001' "
                   "ORDER BY CC.CONTA, CC.GRUPO"),
              lines({"12345-X|1|2016-01-31|null|0|0|993", "12345-X|2|2016-01-30|null|50|0|0",
                     "12345-X|3|2016-01-10|850123|0|200|0", "12345-X|4|2016-01-15|77|0|15|0",
                     "12345-X|5|2016-01-25|78|8|0|0", "12345-X|6|2016-01-31|null|0|0|850"}));
    // Statement + deposits in transit - uncleared cheques + unbooked debits - unbooked credits -
    // books must be zero for every account. At 29.02, for 12345-X: 1043 + 0 - 200 + 0 - 8 - 835 =
    // 0; for CX1: 70 - 70 = 0.
    const QStringList balanced =
        rows("SELECT CONTA, SUM(IIF(GRUPO = 1, SALDO, 0)) + SUM(IIF(GRUPO = 2, CREDIT, 0)) "
             "- SUM(IIF(GRUPO = 3, DEBIT, 0)) + SUM(IIF(GRUPO = 4, DEBIT, 0)) "
             "- SUM(IIF(GRUPO = 5, CREDIT, 0)) - SUM(IIF(GRUPO = 6, SALDO, 0)) "
             "FROM CONCILIACAO('02/29/2016') GROUP BY CONTA");
    EXPECT_EQ(balanced, lines({"12345-X|0", "CX1|0"}));
}

TEST_F(SuiteProcedures, ReceitaNivelSumsEachRevenueLineWithItsLevels)
{
    // FICHA 4 is EXTRA 'S' and doesn't appear in the result. FICHA 3 belongs to entity 2 and has
    // no receipts. RECTAB names only the level 1 and level 7 codes.
    db().exec(lines({
        "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, TOTOR) "
        "VALUES (1, '1112.04.31.01', 'N', 1, 1000)",
        "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, TOTOR) "
        "VALUES (2, '1722.01.01.02', 'N', 1, 500)",
        "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, TOTOR) "
        "VALUES (3, '1900.01.00.01', 'N', 2, 0)",
        "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA) VALUES (4, '1112.04.31.01', 'S', 1)",
        "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1000.00.00.00', 'RECEITAS CORRENTES')",
        "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112.04.31.01', 'IRRF - TRABALHO')",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '20.12.2015', 999)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '15.01.2016', 100)",
        "INSERT INTO RECEIT (FICHA, DTLAN, DTREC, VAREC) VALUES (1, '31.01.2016', '01.02.2016', "
        "30)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (2, '10.02.2016', 600)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (2, '01.03.2016', 1)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (4, '10.02.2016', 7)",
    }));
    // FICHA, N1..N7, NOME1, NOME2, NOME7, ORCADA_ATUAL, MES, ATUAL, DIF_MAIS, DIF_MENOS
    EXPECT_EQ(rows("SELECT FICHA, N1, N2, N3, N4, N5, N6, N7, NOME1, NOME2, NOME7, "
                   "ORCADA_ATUAL, MES, ATUAL, DIF_MAIS, DIF_MENOS "
                   "FROM RECEITA_NIVEL('01.02.2016', '29.02.2016') ORDER BY FICHA"),
              lines({"1|1000.00.00.00|1100.00.00.00|1110.00.00.00|1112.00.00.00|1112.04.00.00|"
                     "1112.04.31.00|1112.04.31.01|RECEITAS CORRENTES|null|IRRF - TRABALHO|"
                     "1000|30|130|0|870",
                     "2|1000.00.00.00|1700.00.00.00|1720.00.00.00|1722.00.00.00|1722.01.00.00|"
                     "1722.01.01.00|1722.01.01.02|RECEITAS CORRENTES|null|null|"
                     "500|600|600|100|0",
                     "3|1000.00.00.00|1900.00.00.00|null|null|1900.01.00.00|1900.01.00.00|"
                     "1900.01.00.01|RECEITAS CORRENTES|null|null|0|0|0|0|0"}));
    // The annex's totals for one entity.
    EXPECT_EQ(rows("SELECT SUM(ORCADA_ATUAL) AS PREVISTO, SUM(MES), SUM(ATUAL) "
                   "FROM RECEITA_NIVEL('01.02.2016', '29.02.2016') INNER JOIN RECDIS "
                   "ON RECDIS.FICHA = RECEITA_NIVEL.FICHA WHERE RECDIS.EMPRESA = 1"),
              lines({"1500|630|730"}));
}
