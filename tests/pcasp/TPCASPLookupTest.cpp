#include "MockPCASPDataAccess.h"

#include "pcasp/PCASPError.h"
#include "pcasp/TPCASP.h"

#include <gtest/gtest.h>

using namespace zolt;
using pcasp::PCASPResultTable;
using pcasp::TPCASP;
using namespace zolt::test; // the mock's tables and matchers
using testing::Return;

namespace {

PCASPResultTable tabcatecRow()
{
    return table({"CATEC", "UF", "ANO", "EMPENHO_DEBITO", "EMPENHO_CREDITO", "CONTA_VARIACAO",
                  "CONTA_COMPETEN"},
                 {{"3390390100", "SP", "2016", "/*CONTA*/ LIKE '3%' AND /*CONTA*/ <> '3'",
                   "/*CONTA*/ = '2'", "331110100", QVariant()}});
}

// The CATEC key is formatted with RS's size and zeros ("3.3.90.39.01" plus six zeros), while uf =
// 'SP' comes from the expense flag "S" in the settings row.
TEST(GetDespesa, KeysByTheClientStateCodeAndReadsTheExpenseState)
{
    // An RS client on the default expense tables: the code keeps RS's six-zero sub-detail while
    // the row is looked up under SP.
    auto data = startupData(estadoRow("N", "S", "N"));
    TPCASP engine("RS", "2016", data);
    // The SQL must match character for character, trailing blank included.
    EXPECT_CALL(*data, ConsultaPCASP(QStringLiteral(
                           "select * from TABCATEC where CATEC = '33903901000000' and uf = 'SP' "
                           "and ano = '2016' ")))
        .WillOnce(Return(tabcatecRow()));
    const auto result = engine.GetDespesa("3.3.90.39.01");
    EXPECT_EQ(result->GetFiltroDebito(), "BALCO LIKE '3%' AND BALCO <> '3'");
    EXPECT_EQ(result->GetFiltroCredito(), "BALCO = '2'");
    // CONTA_VARIACAO feeds the debit account and CONTA_COMPETEN the credit account.
    EXPECT_EQ(result->GetContaDebito(), "331110100");
    EXPECT_EQ(result->GetContaCredito(), "") << "a null account reads as empty";
}

TEST(GetDespesa, WithoutRowAllIsEmptyAndApostrophesAreDoubled)
{
    auto data = startupData(noRows());
    TPCASP engine("PI", "2016", data);
    EXPECT_CALL(*data, ConsultaPCASP(SqlHas("CATEC = '3390''390100' and uf = 'PI'")))
        .WillOnce(Return(noRows()));
    // Dots are dropped, giving "3390'3901" plus PI's "00"; the apostrophe is doubled in the SQL.
    const auto result = engine.GetDespesa("3.3.90'.39.01");
    // With no row, all four getters give empty text.
    EXPECT_EQ(result->GetFiltroDebito() + result->GetFiltroCredito() + result->GetContaDebito() +
                  result->GetContaCredito(),
              "");
}

// XX has no state index, so both lookups throw instead of building a query.
TEST(GetDespesa, UnknownClientStateIsAClearError)
{
    TPCASP engine("XX", "2016", startupData(noRows()));
    EXPECT_THROW(engine.GetDespesa("3.3.90.39"), pcasp::PCASPError);
    EXPECT_THROW(engine.GetReceita("1.1.1"), pcasp::PCASPError);
}

// The revenue flag is "N", so RS stays the revenue state and the code is cut to RS's 14 digits.
TEST(GetReceita, CutsTheCodeToTheClientStateSizeAndReadsTheRevenueState)
{
    auto data = startupData(estadoRow("N", "S", "S"));
    TPCASP engine("RS", "2016", data);
    EXPECT_CALL(*data, ConsultaPCASP(QStringLiteral(
                           "select * from tabreceita where codre = '11120200000000' and uf = 'RS' "
                           "and ano = '2016' ")))
        .WillOnce(
            Return(table({"FILTRO_VARIACAO", "FILTRO_COMPETEN", "CONTA_VARIACAO", "CONTA_COMPETEN"},
                         {{"/*CONTA*/ LIKE '4%'", "(/*CONTA*/ = '1')", "4111", "1121"}})));
    const auto result = engine.GetReceita("1.1.1.2.02.00.00.00.00");
    // FILTRO_VARIACAO and FILTRO_COMPETEN become the V and C filters, with the placeholder
    // replaced; the CONTA_ columns map the same way.
    EXPECT_EQ(result->GetFILTRO_BALCO_PATRIM_V(), "BALCO LIKE '4%'");
    EXPECT_EQ(result->GetFILTRO_BALCO_PATRIM_C(), "(BALCO = '1')");
    EXPECT_EQ(result->GetCONTA_BALCO_PATRIM_V(), "4111");
    EXPECT_EQ(result->GetCONTA_BALCO_PATRIM_C(), "1121");
}

PCASPResultTable grupoRows()
{
    // Rows already in GRUPO order, as the query's ORDER BY asks.
    return table({"GRUPO", "CONTA", "D_C"},
                 {{1, "211", "D"}, {2, "212", "C"}, {3, "2121", "D"}, {4, "213", "D"}});
}

// The counterpart comes from the row whose CONTA equals the argument exactly. A debit row gives
// the next row's account, or its own when it is the last row. A credit row or no match gives "".
TEST(ContaContrapartida, DebitGivesTheNextAccountOfTheEvent)
{
    const struct
    {
        const char *conta;
        const char *expected;
    } cases[] = {{"211", "212"},                  // debit: the next row
                 {"212", ""},                     // credit: no counterpart
                 {"2121", "213"}, {"213", "213"}, // last row: its own account
                 {"21", ""},                      // exact match only
                 {"999", ""}};
    auto data = startupData(estadoRow("N", "N", "S"));
    TPCASP engine("PI", "2016", data);
    // The query does not vary with the engine's state or year (PI 2016), and it is sent again on
    // every call, so results are not cached.
    EXPECT_CALL(*data,
                ConsultaPCASP(QStringLiteral(
                    "select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA LIKE "
                    "'2%' AND ANO='2015' AND UF = 'SP' ORDER BY GRUPO")))
        .Times(std::size(cases))
        .WillRepeatedly(Return(grupoRows()));
    for (const auto &c : cases)
        EXPECT_EQ(engine.ContaContrapartida(c.conta), c.expected) << c.conta;
}

// The name is upper-cased and apostrophes are doubled before the query. DADOS is returned as
// stored, and no row gives a null QVariant.
TEST(DadosArquivoAuxiliar, LooksUpTheNameInUpperCase)
{
    auto data = startupData(noRows());
    TPCASP engine("PI", "2016", data);
    EXPECT_CALL(*data, ConsultaPCASP(QStringLiteral(
                           "select codigo,dados from arq_aux where nomearq = 'ANEXO'")))
        .WillOnce(Return(table({"CODIGO", "DADOS"}, {{1, QByteArray("\x01\x02")}})));
    EXPECT_EQ(engine.DadosArquivoAuxiliar("anexo").toByteArray(), QByteArray("\x01\x02"));

    EXPECT_CALL(*data, ConsultaPCASP(SqlHas("nomearq = 'D''AGUA'"))).WillOnce(Return(noRows()));
    EXPECT_TRUE(engine.DadosArquivoAuxiliar("d'agua").isNull());
}

} // namespace
