/*
 * Tests how account fragments are picked: for a plan code, a year, a kind number and a mode, the
 * static FragmentoContaCorrente call returns an optional value. The "S" and "G" modes return SQL
 * text, and "A" returns a list of column names. The value is absent when the plan does not offer
 * that combination. The helpers below wrap that call and turn absence into a readable marker, so
 * text comparisons can report it. The file also covers alias stripping, the column vocabulary and
 * year validation. Last, it checks requireFragment on an engine whose mock answers the start-up
 * queries with no rows.
 */
#include "MockPCASPDataAccess.h"

#include "pcasp/ContaCorrenteColumns.h"
#include "pcasp/ContaCorrenteFragments.h"
#include "pcasp/FragmentSplice.h"
#include "pcasp/PCASPError.h"
#include "pcasp/SelectListAliases.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::pcasp;

namespace {

// Adapts C-string arguments to the static lookup, so each test can state a combination on one
// line.
std::optional<QVariant> fragmento(const char *plano, const char *ano, int tipo, const char *modo)
{
    return ContaCorrenteFragments::FragmentoContaCorrente(plano, ano, tipo, modo);
}

// Returns the fragment as text, or "<nenhum>" when the combination is not offered, so equality
// checks on a missing fragment fail with a visible value.
QString texto(const char *plano, const char *ano, int tipo, const char *modo)
{
    const auto f = fragmento(plano, ano, tipo, modo);
    // An "A" fragment is a list, so its toString() does not give the joined names; tests read
    // names through toStringList() instead.
    return f ? f->toString() : QStringLiteral("<nenhum>");
}

// Spacing in a fragment is immaterial to the database.
QString normalized(QString sql)
{
    // Every whitespace run becomes one blank and the ends are trimmed, so "A,\n  B " compares
    // equal to "A, B".
    return sql.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Each case targets one trap: AS inside parentheses, inside quoted text (including a doubled
// apostrophe), in lower case, as letters inside an identifier, before a quoted alias, and a list
// with no alias that must come back unchanged.
TEST(DropAliasClauses, RemovesOnlyAliasClauses)
{
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"A AS X", "A"},
        {"CAST(COALESCE(F,0) AS INTEGER) AS FONGRUPO, B ", "CAST(COALESCE(F,0) AS INTEGER), B "},
        {"CASE WHEN X = 'A AS B' THEN '0' END AS T, Y", "CASE WHEN X = 'A AS B' THEN '0' END, Y"},
        {"COALESCE(X, Y) as isf ", "COALESCE(X, Y) "},
        {"T.ALIAS AS A, T.GAS, T.AS_X", "T.ALIAS, T.GAS, T.AS_X"},
        {"X AS \"Meu Nome\", Z", "X, Z"},
        {"CONDIA_TCE.UG,CONDIA_TCE.BALCO ", "CONDIA_TCE.UG,CONDIA_TCE.BALCO "},
        {"X || 'it''s AS Y' AS Z", "X || 'it''s AS Y'"},
    };
    // The input is streamed on failure so the failing case is named.
    for (const auto &c : cases)
        EXPECT_EQ(dropAliasClauses(c.in), c.out) << c.in;
}

// Year 2016 adds NUMLIQ to kind 11 and NDOC_TIPO to kinds 15 and 16, and 2015 lacks both.
TEST(PiauiFragments, EdgeCases)
{
    EXPECT_TRUE(texto("PI", "2016", 11, "S").endsWith(", CONDIA_TCE.NUMLIQ "));
    EXPECT_FALSE(texto("PI", "2015", 11, "S").contains("NUMLIQ"));
    // In 2015 kinds 10 and 11 give the same select list.
    EXPECT_EQ(texto("PI", "2015", 11, "S"), texto("PI", "2015", 10, "S"));
    EXPECT_TRUE(texto("PI", "2016", 15, "S").endsWith("CONDIA_TCE.NDOC_TIPO, CONDIA_TCE.NUMLIQ "));
    EXPECT_FALSE(texto("PI", "2015", 15, "S").contains("NDOC_TIPO"));
    EXPECT_TRUE(texto("PI", "2016", 16, "S").endsWith(", CONDIA_TCE.NDOC_TIPO "));
    EXPECT_FALSE(texto("PI", "2015", 16, "S").contains("NDOC_TIPO"));

    // Kind 0 has a select list, shown below, but no group-by.
    EXPECT_FALSE(fragmento("PI", "2016", 0, "G")) << "kind 0 has no group-by";
    EXPECT_EQ(texto("PI", "2016", 0, "S"), "CONDIA_TCE.UG,CONDIA_TCE.BALCO ");
    // Kinds 22 and -1 lie outside the plan's range 0..21, so no mode yields anything.
    for (const char *modo : {"S", "G", "A"}) {
        EXPECT_FALSE(fragmento("PI", "2016", 22, modo)) << modo;
        EXPECT_FALSE(fragmento("PI", "2016", -1, modo)) << modo;
    }
    // Mode matching is exact and case-sensitive: a lower-case, empty, unknown or two-letter mode
    // gives nothing for any offered kind.
    for (int tipo = 0; tipo <= 21; ++tipo) {
        for (const char *modo : {"X", "s", "", "SG"})
            EXPECT_FALSE(fragmento("PI", "2016", tipo, modo)) << tipo << modo;
    }
}

// The group-by must repeat the whole CASE expression rather than its alias. Kind 1 keeps the CAST
// ... AS INTEGER, because that AS belongs to the expression and is not an alias.
TEST(PiauiFragments, BankDomicileGroupByKeepsTheWholeAccountTypeExpression)
{
    EXPECT_EQ(normalized(texto("PI", "2016", 2, "G")),
              normalized("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
                         "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, "
                         "CASE WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN "
                         "'0' ELSE COALESCE(CONDIA_TCE.CONTA_TIPO, '1') END, "
                         "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)"));
    // The expected text is already single-spaced, so only the fragment needs normalizing.
    EXPECT_EQ(normalized(texto("PI", "2016", 1, "G")),
              "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER), "
              "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
}

// For both years and every kind 1..21, the "G" text equals the "S" text with its alias clauses
// stripped.
TEST(PiauiFragments, GroupByIsTheSelectListWithoutAliasesForEveryKind)
{
    // Matches an AS followed by any word other than INTEGER, so a CAST target is allowed and an
    // alias is not.
    const QRegularExpression alias(QStringLiteral("\\bAS\\s+(?!INTEGER\\b)\\w+"));
    for (const char *ano : {"2015", "2016"}) {
        for (int tipo = 1; tipo <= 21; ++tipo) {
            const QString s = texto("PI", ano, tipo, "S");
            const QString g = texto("PI", ano, tipo, "G");
            EXPECT_FALSE(alias.match(g).hasMatch()) << ano << " " << tipo;
            EXPECT_EQ(normalized(g), normalized(dropAliasClauses(s))) << ano << " " << tipo;
            // Equal comma counts show that stripping neither dropped nor split a column, commas
            // inside expressions included.
            EXPECT_EQ(s.count(QLatin1Char(',')), g.count(QLatin1Char(','))) << ano << " " << tipo;
        }
    }
}

// The "A" names follow the order of the select list; the expected strings pin that order per kind
// and year.
TEST(PiauiFragments, ColumnNamesAreReturnedAsListed)
{
    const auto names = [](int tipo, const char *ano) {
        return fragmento("PI", ano, tipo, "A")->toStringList().join(QLatin1Char(','));
    };
    EXPECT_EQ(names(0, "2016"), "UG,BALCO");
    EXPECT_EQ(names(3, "2016"), "UG,BALCO,FORN_TIPO,FORN_IDENT,ISF");
    EXPECT_EQ(names(11, "2015"), "UG,BALCO,CODLO,UO,DATA_XML,ANO_DOC,NDOC,NUMLIQ");
    EXPECT_EQ(names(16, "2016"), "UG,BALCO,CODLO,UO,NDOC,ANO_DOC,DATA_XML,BANCO,AGENCIA,"
                                 "DVAGENCIA,CONTA_XML,DVCONTA_XML,CONTA_TIPO,ORDPGSEQ");
    EXPECT_EQ(names(17, "2016"), "UG,BALCO,CODLO,UO,DATA_XML,ANO_DOC,NDOC,FORN_TIPO,FORN_IDENT");
    EXPECT_EQ(names(20, "2016"), "UG,BALCO,ISF");
    // Kind 3 names FORN_TIPO although its select text lacks it, so the names are not derived from
    // the text.
    EXPECT_FALSE(texto("PI", "2016", 3, "S").contains("FORN_TIPO"));
    // Kind 20 selects CONDIA_TCE.NDOC although its names list only UG, BALCO and ISF.
    EXPECT_TRUE(texto("PI", "2016", 20, "S").contains("CONDIA_TCE.NDOC"));
}

// Which kinds each plan offers, and which of them also offer a group-by.
struct Offer
{
    // Plan code passed to the lookup.
    const char *plano;
    // Year text passed to the lookup.
    const char *ano;
    // Kinds that must give both an "S" and an "A" fragment.
    QList<int> kinds;
    // Kinds that must also give a "G" fragment; empty means the plan has no group-by at all.
    QList<int> grouped;
};

// Lets gtest label a failing parameter by plan and year instead of dumping raw bytes.
void PrintTo(const Offer &c, std::ostream *os)
{
    *os << c.plano << " " << c.ano;
}

// Both ends are included, so range(0, 3) gives {0, 1, 2, 3}; from greater than to gives an empty
// list.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

class PlanDispatch : public testing::TestWithParam<Offer>
{
};

// Sweeping kinds -1..100 checks that no kind outside the lists yields a fragment, and that "X"
// yields nothing for any kind.
TEST_P(PlanDispatch, OffersExactlyTheListedKindsAndModes)
{
    const Offer &o = GetParam();
    for (int tipo = -1; tipo <= 100; ++tipo) {
        const bool listed = o.kinds.contains(tipo);
        EXPECT_EQ(fragmento(o.plano, o.ano, tipo, "S").has_value(), listed) << tipo;
        EXPECT_EQ(fragmento(o.plano, o.ano, tipo, "A").has_value(), listed) << tipo;
        EXPECT_EQ(fragmento(o.plano, o.ano, tipo, "G").has_value(), o.grouped.contains(tipo))
            << tipo;
        EXPECT_FALSE(fragmento(o.plano, o.ano, tipo, "X")) << tipo;
    }
}

// The rows cover gaps and exceptions: BA 2016 differs from BA 2013/2015, MG starts at 11 and adds
// 24, and PR groups only kinds 0 and 3. CE answers every kind from -1 to 100 in all three modes.
INSTANTIATE_TEST_SUITE_P(
    Fragments, PlanDispatch,
    testing::Values(
        Offer{"PI", "2015", range(0, 21), range(1, 21)},
        Offer{"PI", "2016", range(0, 21), range(1, 21)},
        Offer{"RR", "2016", range(0, 21), range(1, 21)}, Offer{"MT", "2015", range(0, 27), {}},
        Offer{"MT", "2014", range(0, 34), {}}, Offer{"MT", "2016", range(0, 34), {}},
        Offer{"SP", "2013", range(0, 35), {}}, Offer{"SP", "2016", range(0, 35), {}},
        Offer{"BA", "2016", range(1, 11) + QList<int>{14, 17, 18, 99}, {}},
        Offer{"BA", "2015", range(0, 8) + range(19, 25) + range(27, 35) + QList<int>{99}, {}},
        Offer{"BA", "2013", range(0, 8) + range(19, 25) + range(27, 35) + QList<int>{99}, {}},
        Offer{"PE", "2014", range(0, 7), range(0, 7)},
        Offer{"PE", "2015", range(0, 7), range(0, 7)},
        Offer{"AM", "2016", range(0, 33), range(1, 33)},
        Offer{"MG", "2016", QList<int>{0} + range(11, 21) + QList<int>{24},
              range(11, 21) + QList<int>{24}},
        Offer{"PA", "2016", range(0, 15) + QList<int>{17, 18}, {}},
        Offer{"PB", "2016", range(0, 10), range(0, 10)},
        Offer{"AC", "2016", range(1, 9), range(1, 9)}, Offer{"RO", "2016", range(0, 4), {}},
        Offer{"PR", "2016", {0, 2, 3, 9, 14, 15}, {0, 3}},
        Offer{"CE", "2016", range(-1, 100), range(-1, 100)}));

TEST(OtherPlans, TellingRows)
{
    // UG, BALCO and the ISF expression with its alias; CE kind 7 and SP kind 0 both return exactly
    // this text.
    const QString generico =
        QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, "
                       "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ");
    EXPECT_EQ(texto("CE", "2016", 7, "S"), generico);
    // CE's group-by joins the three values with || into one expression instead of listing them.
    EXPECT_EQ(texto("CE", "2016", 7, "G"), "CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE."
                                           "ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
    EXPECT_EQ(fragmento("CE", "2016", 7, "A")->toStringList(), QStringList({"UG", "BALCO", "ISF"}));

    EXPECT_EQ(texto("SP", "2016", 0, "S"), generico);
    EXPECT_EQ(texto("SP", "2016", 1, "S"), "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, "
                                           "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO ");
    EXPECT_EQ(texto("SP", "2016", 2, "S"),
              "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
              "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML ");
    EXPECT_EQ(texto("SP", "2016", 3, "S"),
              "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT ");
    EXPECT_EQ(texto("SP", "2013", 4, "S"), "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE");
    EXPECT_TRUE(texto("SP", "2016", 30, "S").contains("ORGAORECEBEDOR"));
    EXPECT_TRUE(texto("SP", "2016", 32, "S").contains("ORGAOCONCESSOR"));
    // SP changes kind 9 between 2013 and 2014, so the year picks the table.
    EXPECT_NE(texto("SP", "2013", 9, "S"), texto("SP", "2014", 9, "S"));

    // RR kind 2 lists CONTA_TIPO directly, without the CASE that PI uses.
    EXPECT_TRUE(
        texto("RR", "2016", 2, "S").contains("CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO,"));
    EXPECT_FALSE(texto("RR", "2016", 2, "S").contains("CASE"));
    EXPECT_FALSE(texto("RR", "2016", 13, "S").contains("NDOC_TIPO"));
    // RR kind 15 matches PI 2015 kind 16, while RR kind 11 matches PI 2015 kind 11.
    EXPECT_EQ(texto("RR", "2016", 15, "S"), texto("PI", "2015", 16, "S"));
    EXPECT_EQ(texto("RR", "2016", 11, "S"), texto("PI", "2015", 11, "S"));

    EXPECT_EQ(fragmento("BA", "2016", 99, "A")->toStringList(),
              QStringList({"UG", "BALCO", "FICHA_DES"}));
    // BA and PE each switch text for the shown kind between the two years compared.
    EXPECT_NE(texto("BA", "2013", 1, "S"), texto("BA", "2014", 1, "S"));
    EXPECT_NE(texto("PE", "2014", 2, "S"), texto("PE", "2015", 2, "S"));
}

// Only 2015 uses the shorter table, which stops at kind 27; 2014 and 2016 share a table that
// reaches kind 28 and gives the same kind 11 text.
TEST(OtherPlans, MatoGrossoUsesThe2015TableOnlyForThatYearText)
{
    EXPECT_FALSE(fragmento("MT", "2015", 28, "S"));
    EXPECT_TRUE(fragmento("MT", "2014", 28, "S"));
    EXPECT_TRUE(fragmento("MT", "2016", 28, "S"));
    EXPECT_NE(texto("MT", "2015", 11, "S"), texto("MT", "2016", 11, "S"));
    EXPECT_EQ(texto("MT", "2014", 11, "S"), texto("MT", "2016", 11, "S"));
}

// selectList takes space-separated words and puts UG and BALCO first. FONGRUPO_INT becomes the
// CAST aliased FONGRUPO and ISF the COALESCE aliased ISF, and names returns the aliases in the
// same order.
TEST(OtherPlans, ColumnVocabulary)
{
    EXPECT_EQ(ContaCorrenteColumns::selectList("CODRE FONGRUPO_INT ISF"),
              "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, "
              "CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER) AS FONGRUPO, "
              "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ");
    EXPECT_EQ(ContaCorrenteColumns::names("CODRE FONGRUPO_INT ISF"),
              QStringList({"UG", "BALCO", "CODRE", "FONGRUPO", "ISF"}));
}

// PI's fragments depend on the year, so a non-numeric year throws PCASPError. RR's table does not
// read the year, so the same year still works.
TEST(Fragments, YearDependentPlanNeedsAValidYear)
{
    EXPECT_THROW(fragmento("PI", "ano", 11, "S"), PCASPError);
    EXPECT_TRUE(fragmento("RR", "ano", 11, "S")) << "Roraima's table does not change with the year";
}

// Builds an engine over a mock that answers the client flag with "S" and the state settings with
// no rows.
std::unique_ptr<IPCASP> engine(const char *estado, const char *ano)
{
    return TPCASP::Create(estado, ano, test::startupData(test::noRows()));
}

// requireFragment must give the same text as the static lookup for "S" and "G", and it throws
// MissingFragmentError when no text exists.
TEST(RequireFragment, GivesTheTextOrAClearError)
{
    const auto pi = engine("PI", "2016");
    EXPECT_EQ(requireFragment(*pi, 21, "S"), texto("PI", "2016", 21, "S"));
    EXPECT_EQ(requireFragment(*pi, 21, "G"), texto("PI", "2016", 21, "G"));
    EXPECT_EQ(pi->FragmentoContaCorrente(11, "S")->toString(), texto("PI", "2016", 11, "S"));
    try {
        requireFragment(*pi, 22, "S");
        // Reached only if no exception was thrown.
        FAIL() << "a missing fragment must not be spliced";
    } catch (const MissingFragmentError &error) {
        // The message names the plan, the mode and the kind.
        EXPECT_EQ(error.message(), "O plano de contas \"PI\" não tem o fragmento \"S\" da conta "
                                   "corrente do tipo (22); a consulta desse tipo não pode ser "
                                   "montada.");
    }
    EXPECT_THROW(requireFragment(*pi, 0, "G"), MissingFragmentError);
    // "A" gives a list of names, so it is rejected even for a kind that offers it.
    EXPECT_THROW(requireFragment(*pi, 1, "A"), MissingFragmentError) << "names are not a text";
    const auto mt = engine("MT", "2016");
    // MT has no group-by for any kind.
    EXPECT_THROW(requireFragment(*mt, 1, "G"), MissingFragmentError);
}

} // namespace
