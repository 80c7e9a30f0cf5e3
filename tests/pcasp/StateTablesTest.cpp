/*
 * Tests the per-state tables: the state-code index, each state's revenue code size and default
 * sub-detail zeros, and how TCatec and TCodre parse and format codes. TCatec splits an expense
 * code on dots or blanks into six parts. It prints them dotted, or as bare digits padded with the
 * state's sub-detail zeros. TCodre drops dots and cuts revenue codes to the state's size.
 */
#include "MockPCASPDataAccess.h"

#include "pcasp/TCatec.h"
#include "pcasp/TCodre.h"
#include "pcasp/TPCASPUF.h"

#include <gtest/gtest.h>

using namespace zolt::pcasp;

namespace {

// IndiceUF maps the 27 codes to 0..26 in the listed alphabetical order, in any letter case, and
// gives -1 for anything else.
TEST(IndiceUF, MapsTheTwentySevenCodesInOrderWithoutRegardToCase)
{
    const QStringList codes = QStringLiteral("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI "
                                             "PR RJ RN RO RR RS SC SE SP TO")
                                  .split(QLatin1Char(' '));
    // Stops the test if the list and QuantidadeUF disagree, since the loop checks indexes against
    // list positions.
    ASSERT_EQ(codes.size(), QuantidadeUF);
    for (int i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(IndiceUF(codes.at(i)), i) << codes.at(i);
        EXPECT_EQ(IndiceUF(codes.at(i).toLower()), i) << codes.at(i);
    }
    // The enum value matches the index, so ufPI converts to 16.
    EXPECT_EQ(static_cast<int>(TPCASPUF::ufPI), 16);
    // Empty, short, long, unknown and blank-prefixed codes all give -1, so input is not trimmed.
    for (const char *other : {"", "P", "PIA", "XX", " PI"})
        EXPECT_EQ(IndiceUF(other), -1) << other;
}

TEST(StateTables, RevenueDigitsAndSubDetailPerState)
{
    // Code, revenue-code digits, default sub-detail.
    const struct
    {
        const char *uf;
        int tamanho;
        const char *zeros;
    } rows[] = {
        {"AC", 8, "00"},      {"AL", 16, "00000000"}, {"AM", 8, "00"},       {"AP", 8, "00"},
        {"BA", 8, "00"},      {"CE", 8, "00"},        {"DF", 8, "00"},       {"ES", 8, "00"},
        {"GO", 8, "00"},      {"MA", 8, "00"},        {"MG", 8, "00"},       {"MS", 8, "00"},
        {"MT", 10, "0000"},   {"PA", 10, "0000"},     {"PB", 8, "00"},       {"PE", 8, "00"},
        {"PI", 8, "00"},      {"PR", 12, "0000"},     {"RJ", 8, "00"},       {"RN", 8, "00"},
        {"RO", 14, "000000"}, {"RR", 8, "00"},        {"RS", 14, "000000"},  {"SC", 8, "00"},
        {"SE", 8, "00"},      {"SP", 8, "00"},        {"TO", 16, "00000000"}};
    ASSERT_EQ(std::size(rows), static_cast<size_t>(QuantidadeUF));
    // The seven states that have their own code structure.
    const QStringList estrutura = {"PR", "TO", "RO", "MT", "AL", "RS", "PA"};
    for (const auto &row : rows) {
        const TPCASPUF uf = ufFromCode(row.uf);
        EXPECT_EQ(TamanhoCodre(uf), row.tamanho) << row.uf;
        EXPECT_EQ(ZerosSubdesdobro(uf), row.zeros) << row.uf;
        // Only the states with their own structure leave the common sizes.
        const bool common = row.tamanho == 8 && QString(row.zeros) == "00";
        // A state is in estrutura exactly when its size is not 8 or its zeros are not "00".
        EXPECT_EQ(!common, estrutura.contains(row.uf)) << row.uf;
    }
}

struct CatecCase
{
    const char *value;
    QStringList parts; // categoria .. subdesdobro
    // Expected ToString() without a state.
    const char *dotted;
    const char *uf;
    // Expected ToString for state uf: parts joined without dots, with the state's zeros appended
    // when the sub-detail is empty.
    const char *digits;
};

void PrintTo(const CatecCase &c, std::ostream *os)
{
    *os << '"' << c.value << "\" " << c.uf;
}

class CatecParsing : public testing::TestWithParam<CatecCase>
{
};

TEST_P(CatecParsing, SplitsAndFormats)
{
    const CatecCase &c = GetParam();
    const TCatec catec(c.value);
    EXPECT_EQ((QStringList{catec.categoria, catec.grupo, catec.modalidade, catec.elemento,
                           catec.desdobro, catec.subdesdobro}),
              c.parts);
    EXPECT_EQ(catec.ToString(), c.dotted);
    // For PI, "3.3.90.39.01" gives 3+3+90+39+01 plus "00" = "3390390100"; for AL the same code
    // ends in eight zeros.
    EXPECT_EQ(catec.ToString(ufFromCode(c.uf)), c.digits);
}

// Parts after the fifth are merged into the sub-detail ("02.03" becomes "0203"), so no zeros are
// added. An all-empty input prints "...", because the first four parts are always dotted and empty
// later parts are left out. Its digit form is just the "00" zeros.
INSTANTIATE_TEST_SUITE_P(
    TCatec, CatecParsing,
    testing::Values(
        CatecCase{
            "3.3.90.39.01", {"3", "3", "90", "39", "01", ""}, "3.3.90.39.01", "PI", "3390390100"},
        CatecCase{"3.3.90.39", {"3", "3", "90", "39", "", ""}, "3.3.90.39", "PI", "33903900"},
        CatecCase{"3.3.90.39.01.02.03",
                  {"3", "3", "90", "39", "01", "0203"},
                  "3.3.90.39.01.0203",
                  "PI",
                  "339039010203"},
        CatecCase{"3.3.90.39.01",
                  {"3", "3", "90", "39", "01", ""},
                  "3.3.90.39.01",
                  "AL",
                  "33903901"
                  "00000000"},
        // An empty part between two dots is a part; a blank separates like a dot.
        CatecCase{"3..90.39", {"3", "", "90", "39", "", ""}, "3..90.39", "PI", "3903900"},
        CatecCase{
            "3 3 90 39 01", {"3", "3", "90", "39", "01", ""}, "3.3.90.39.01", "PI", "3390390100"},
        CatecCase{" 3. 3 .90.39.", {"3", "3", "90", "39", "", ""}, "3.3.90.39", "PI", "33903900"},
        CatecCase{"", {"", "", "", "", "", ""}, "...", "PI", "00"}));

// Dots are removed and the result is cut to the state's size: "1.1.1.2.02.00.00" gives
// "1112020000", and PI's 8 digits leave "11120200". Shorter codes are not padded.
TEST(TCodre, DropsDotsAndCutsToTheStateSize)
{
    const struct
    {
        const char *codre;
        const char *uf;
        const char *expected;
    } cases[] = {{"1.1.1.2.02.00.00", "PI", "11120200"},
                 {"1.1.1.2.02.00.00.00.00", "RS", "11120200000000"},
                 {"1.1.1.2.02.00.00.00.00.00", "TO", "1112020000000000"},
                 {"1.1.1", "RS", "111"}}; // shorter codes are not padded
    for (const auto &c : cases)
        EXPECT_EQ(TCodre(c.codre).ToString(ufFromCode(c.uf)), c.expected) << c.codre;
}

} // namespace
