/*
 * Tests what a TPCASP engine decides at and after construction. It checks which state's tables
 * serve revenue, expense and plan, and how the state code is quoted. It checks how bad years and
 * database errors surface, and when the client uses PCASP. It also checks which states use their
 * own structure and the plan levels and sub-detail digits per state. The constructor reads the
 * state settings once, and later calls may send further queries, such as the first PCASP year.
 */
#include "MockPCASPDataAccess.h"

#include "pcasp/PCASPError.h"
#include "pcasp/TPCASP.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zolt;
using pcasp::PCASPResultTable;
using pcasp::TPCASP;
using namespace zolt::test; // the mock's tables and matchers
using testing::Return;

namespace {

struct EstadoCase
{
    const char *estado;
    const char *exercicio;
    // The settings row the mock returns, or noRows() for a state without a row.
    PCASPResultTable flags;
    // Expected state code for revenue tables; 604 and 605 do the same for expense and plan.
    const char *receita;
    const char *despesa;
    const char *plano;
    // Expected UtilizaPlanoPadrao result.
    bool planoPadrao;
};

void PrintTo(const EstadoCase &c, std::ostream *os)
{
    *os << c.estado << " " << c.exercicio;
}

class StateSettings : public testing::TestWithParam<EstadoCase>
{
};

// Construction sends the settings query for the state exactly once, even when the year rule
// ignores its flags.
TEST_P(StateSettings, ChooseTheTablesOfTheStateOrOfTheDefaultPlan)
{
    const EstadoCase &c = GetParam();
    auto data = startupData(c.flags);
    EXPECT_CALL(*data,
                ConsultaPCASP(SqlHas(QStringLiteral("ESTADOS_PCASP where uf = '") + c.estado)))
        .Times(1);
    TPCASP engine(c.estado, c.exercicio, data);
    EXPECT_EQ(engine.UFReceita(), c.receita);
    EXPECT_EQ(engine.UFDespesa(), c.despesa);
    EXPECT_EQ(engine.UFPlano(), c.plano);
    EXPECT_EQ(engine.UtilizaPlanoPadrao(), c.planoPadrao);
}

// A flag "S" switches that area to SP; "N" or no row keeps the client's state. So PI 2016 with
// S,N,S gives SP, PI, SP.
INSTANTIATE_TEST_SUITE_P(
    Engine, StateSettings,
    testing::Values(
        // Before 2014 these states used the default plan whatever the plan database says.
        EstadoCase{"PI", "2013", estadoRow("N", "N", "N"), "SP", "SP", "SP", true},
        EstadoCase{"RR", "2013", estadoRow("N", "N", "N"), "SP", "SP", "SP", true},
        EstadoCase{"PB", "2012", noRows(), "SP", "SP", "SP", true},
        // From 2014 the flags decide.
        EstadoCase{"PI", "2014", estadoRow("N", "N", "N"), "PI", "PI", "PI", false},
        EstadoCase{"PI", "2016", estadoRow("S", "N", "S"), "SP", "PI", "SP", true},
        // Pernambuco is named in the plan rule only.
        EstadoCase{"PE", "2013", estadoRow("N", "S", "N"), "PE", "SP", "SP", true},
        EstadoCase{"PE", "2014", estadoRow("N", "N", "N"), "PE", "PE", "PE", false},
        // Other states follow the flags in any year; a missing row means the state's own.
        EstadoCase{"CE", "2010", estadoRow("S", "S", "S"), "SP", "SP", "SP", true},
        EstadoCase{"CE", "2010", noRows(), "CE", "CE", "CE", false},
        EstadoCase{"PI", "2016", noRows(), "PI", "PI", "PI", false}));

// The SQL doubles the apostrophe, but UFPlano keeps the code as given.
TEST(Engine, StateCodeIsQuotedWithApostrophesDoubled)
{
    auto data = startupData(noRows());
    EXPECT_CALL(*data, ConsultaPCASP(SqlHas("where uf = 'P''I'")));
    TPCASP engine("P'I", "2016", data);
    EXPECT_EQ(engine.UFPlano(), "P'I");
}

// PI applies a year rule, so "20x6" throws during construction.
TEST(Engine, InvalidYearOfAStateWithBefore2014RulesIsAClearError)
{
    auto data = startupData(noRows());
    EXPECT_THROW(TPCASP("PI", "20x6", data), pcasp::PCASPError);
}

// An exception from the data access reaches the caller with its own type, not wrapped in
// PCASPError.
TEST(Engine, DatabaseErrorsReachTheCaller)
{
    auto data = startupData(noRows());
    TPCASP engine("PI", "2016", data);
    EXPECT_CALL(*data, ConsultaPCASP(SqlHas("TABCATEC")))
        .WillOnce(testing::Throw(std::runtime_error("conexão perdida")));
    EXPECT_THROW(engine.GetDespesa("3.3.90.39.01"), std::runtime_error);
}

struct PcaspCase
{
    const char *estado;
    const char *exercicio;
    // Client PCASP flag returned by the start-up query on cadcli.
    const char *cadcli;
    PCASPResultTable inicio; // exerc_inicial; noRows() for a state without a row
    bool expected;
};

void PrintTo(const PcaspCase &c, std::ostream *os)
{
    *os << c.estado << " " << c.exercicio << " pcasp " << c.cadcli;
}

class UsesPcasp : public testing::TestWithParam<PcaspCase>
{
};

// The expectation is set after construction, so it counts only queries sent by UtilizaPcasp.
// AtMost(1) allows cases that answer without querying, and the second call must reuse the first
// answer.
TEST_P(UsesPcasp, ComparesTheFirstYearAsText)
{
    const PcaspCase &c = GetParam();
    auto data = startupData(noRows(), c.cadcli);
    TPCASP engine(c.estado, c.exercicio, data);
    EXPECT_CALL(*data,
                ConsultaPCASP(SqlHas("select exerc_inicial from ESTADOS_PCASP where uf = '")))
        .Times(testing::AtMost(1))
        .WillRepeatedly(Return(c.inicio));
    EXPECT_EQ(engine.UtilizaPcasp(), c.expected);
    EXPECT_EQ(engine.UtilizaPcasp(), c.expected) << "cached answer";
}

PCASPResultTable inicio(const QVariant &ano)
{
    return table({"EXERC_INICIAL"}, {{ano}});
}

// The client flag "S" with no row or a null first year counts as using PCASP. The comparison is on
// text, so "999" means PCASP is not in use for 2016.
INSTANTIATE_TEST_SUITE_P(
    Engine, UsesPcasp,
    testing::Values(PcaspCase{"PI", "2016", "S", inicio("2014"), true},
                    PcaspCase{"PI", "2013", "S", inicio("2014"), false},
                    PcaspCase{"PI", "2014", "S", inicio("2014"), true},
                    PcaspCase{"PI", "2016", "S", noRows(), true},
                    PcaspCase{"PI", "2016", "S", inicio(QVariant()), true},
                    // "999" sorts after "2016" as text although it is a smaller number.
                    PcaspCase{"PI", "2016", "S", inicio("999"), false},
                    PcaspCase{"PA", "2014", "N", inicio("2015"), false}));

// PA in 2014 with the client flag "S" answers without any PCASP query, and it also uses the state
// structure.
TEST(Engine, ParaIn2014WithPcaspActiveNeedsNoQuery)
{
    auto data = startupData(noRows(), "S");
    TPCASP engine("PA", "2014", data);
    EXPECT_CALL(*data, ConsultaPCASP(testing::_)).Times(0);
    EXPECT_TRUE(engine.UtilizaPcasp());
    EXPECT_TRUE(engine.UtilizaEstruturaEstadual());
}

// The answer is true only for the listed states whose first PCASP year has been reached; PR with
// 2099 is not yet using PCASP.
TEST(Engine, StateStructureNeedsPcaspAndOneOfTheSevenStates)
{
    const struct
    {
        const char *estado;
        const char *inicio;
        bool expected;
    } cases[] = {{"PR", "2014", true},  {"RS", "2014", true},  {"AL", "2014", true},
                 {"PR", "2099", false}, {"PI", "2014", false}, {"SP", "2014", false}};
    for (const auto &c : cases) {
        auto data = startupData(noRows());
        // Replaces the default reply for the first-year query, so the engine sees c.inicio.
        ON_CALL(*data, ConsultaPCASP(SqlHas("exerc_inicial")))
            .WillByDefault(Return(inicio(c.inicio)));
        TPCASP engine(c.estado, "2016", data);
        EXPECT_EQ(engine.UtilizaEstruturaEstadual(), c.expected) << c.estado << " " << c.inicio;
    }
}

// DigitosSubdesdobro reads the state passed to it, in any letter case, not the engine's state, and
// throws for an unknown code. An unknown engine state still reports 7 plan levels.
TEST(Engine, PlanLevelsAndSubDetailDigitsPerState)
{
    const struct
    {
        const char *estado;
        int niveis;
        int digitos;
    } cases[] = {{"RO", 10, 6}, {"RS", 10, 6}, {"PR", 9, 4}, {"TO", 11, 8}, {"AL", 11, 8},
                 {"MT", 8, 4},  {"PA", 8, 4},  {"AC", 8, 2}, {"PI", 7, 2},  {"SP", 7, 2}};
    for (const auto &c : cases) {
        TPCASP engine(c.estado, "2016", startupData(noRows()));
        EXPECT_EQ(engine.NiveisPlano(), c.niveis) << c.estado;
        EXPECT_EQ(engine.DigitosSubdesdobro(c.estado), c.digitos) << c.estado;
    }
    TPCASP pi("PI", "2016", startupData(noRows()));
    EXPECT_EQ(pi.DigitosSubdesdobro("rs"), 6) << "the argument's state, any letter case";
    EXPECT_THROW(pi.DigitosSubdesdobro("XX"), pcasp::PCASPError);
    TPCASP unknown("XX", "2016", startupData(noRows()));
    EXPECT_EQ(unknown.NiveisPlano(), 7);
}

} // namespace
