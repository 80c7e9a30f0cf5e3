/*
 * Checks the rule functions the commitment document builds its values from, each against a table
 * of inputs and the text it must write. The bidding-process cases go through commitmentProcess,
 * which chains biddingProcess, modalityOfCommitment and processNumber in that order, so they check
 * the combined result a commitment of the month writes. The sub-element cases run against a
 * two-row CodeTable built in memory and against an empty one. Every loop streams the failing row's
 * inputs, so a failure names its case.
 */
#include "sagres/documents/CommitmentRules.h"
#include "sagres/CodeTable.h"

#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::sagres;
namespace rules = zolt::sagres::CommitmentRules;

namespace {

struct ProcessCase
{
    // The process text as the suite stores it, with or without a year: "12/13", "15",
    // "PP-07/2014".
    const char *numlic;
    const char *licit;
    const char *numero; // gen:numero of a commitment of the month
    const char *ano;    // its gen:ano
    // Expected modality. Both exemption texts give 9, and 9 is the value that makes the helper
    // write no number.
    int modality;
};

// What a commitment of the month writes for its bidding process, as Empenhos puts the rules
// together.
void commitmentProcess(const ProcessCase &c, QString &numero, QString &ano, int &modality)
{
    // The second argument is the year used when the text has none: "15" gives year 2014, while
    // "12/13" gives 2013 and "7/98" gives 1998.
    const rules::BiddingProcess p =
        rules::biddingProcess(QString::fromUtf8(c.numlic), QStringLiteral("2014"));
    // Worked out before the number, because modality 9 switches the number off in the next call.
    modality = rules::modalityOfCommitment(QString::fromUtf8(c.licit));
    // With false, processNumber writes 000000 whatever the number. A failed ASSERT here returns
    // from this helper only, leaving numero and ano empty for the caller's checks to report.
    ASSERT_TRUE(rules::processNumber(p.number, modality != 9, numero));
    // A commitment without a number also sends year 0000: "0/2014" and "/2014" give 000000/0000,
    // and so do both exemptions. Payables keep the year instead, as the next test shows.
    ano = numero == QLatin1String("000000") ? QStringLiteral("0000") : p.year;
}

CodeTable subElements()
{
    // Two sub-elements, 30/001 and 39/999, keyed by element and sub. Element 39 has the catch-all
    // 999 and 30 has none, which is what the SubElement cases turn on.
    util::DataPacket packet;
    packet.fields = {{QStringLiteral("ELEMENTO"), QStringLiteral("string"), 2},
                     {QStringLiteral("SUB"), QStringLiteral("string"), 3}};
    packet.rows = {{QStringLiteral("30"), QStringLiteral("001")},
                   {QStringLiteral("39"), QStringLiteral("999")}};
    return CodeTable(packet, {QStringLiteral("ELEMENTO"), QStringLiteral("SUB")},
                     QStringLiteral("sub"));
}

} // namespace

TEST(CommitmentRulesTest, BiddingProcessOfACommitment)
{
    const ProcessCase cases[] = {
        {"12/13", "CONVITE", "000012", "2013", 3},
        {"0345/2014", "PREGÃO PRESENCIAL", "000345", "2014", 0},
        {"7/98", "TOMADA DE PREÇOS", "000007", "1998", 2},
        {"123456/2014", "CONCORRÊNCIA", "023456", "2014", 1},
        {"12/2014", "DISPENSA DE LICITAÇÃO", "000000", "0000", 9},
        {"12/2014", "INEXIGIBILIDADE", "000000", "0000", 9},
        {"", "CONVITE", "000000", "0000", 3},
        {"15", "CONCURSO", "000015", "2014", 4},
        {"3/ 2012 ", "LEILÃO", "000003", "2012", 5},
        {"0/2014", "CONVITE", "000000", "0000", 3},
        {"/2014", "CONVITE", "000000", "0000", 3},
        {"PP-07/2014", "PREGÃO", "000007", "2014", 0},
        // A year in full keeps its century.
        {"4/1998", "CONVITE", "000004", "1998", 3},
        // The modality texts are looked for in this order, not by where they stand.
        {"1/2014", "CONVITE OU PREGÃO", "000001", "2014", 0},
    };
    for (const ProcessCase &c : cases) {
        QString numero, ano;
        // -1 matches no expected modality, so a value left unset would fail the check.
        int modality = -1;
        commitmentProcess(c, numero, ano, modality);
        EXPECT_EQ(numero, QString::fromLatin1(c.numero)) << c.numlic << " " << c.licit;
        EXPECT_EQ(ano, QString::fromLatin1(c.ano)) << c.numlic << " " << c.licit;
        EXPECT_EQ(modality, c.modality) << c.numlic << " " << c.licit;
    }
}

TEST(CommitmentRulesTest, PayablesKnowExemptionsAndKeepTheYear)
{
    // Payables use their own codes: 6 for an exemption and 8 for inexigibility, where a commitment
    // gives 9 for both. An unknown or empty text gives 9.
    EXPECT_EQ(rules::modalityOfPayable(QStringLiteral("DISPENSA DE LICITAÇÃO")), 6);
    EXPECT_EQ(rules::modalityOfPayable(QStringLiteral("INEXIGIBILIDADE")), 8);
    EXPECT_EQ(rules::modalityOfPayable(QStringLiteral("CONVITE")), 3);
    EXPECT_EQ(rules::modalityOfPayable(QStringLiteral("OUTRA")), 9);
    EXPECT_EQ(rules::modalityOfPayable(QString()), 9);
    // A payable's process under an exemption is sent without number but with its year.
    const rules::BiddingProcess p =
        rules::biddingProcess(QStringLiteral("12/2013"), QStringLiteral("2014"));
    QString numero;
    // false stands for an exemption: the number is zeroed, yet p.year from "12/2013" stays 2013.
    ASSERT_TRUE(rules::processNumber(p.number, false, numero));
    EXPECT_EQ(numero, QStringLiteral("000000"));
    EXPECT_EQ(p.year, QStringLiteral("2013"));
}

// The court's field has six digits: a number that does not fit is refused (the layouts log it)
// and sent as zeros, never cut into another process nor sent too long.
TEST(CommitmentRulesTest, AProcessNumberThatDoesNotFitSixDigitsIsRefused)
{
    const struct
    {
        const char *number;
        bool fits;
        const char *written;
    } cases[] = {{"99999999999", false, "000000"}, {"1234567", false, "000000"},
                 {"0001234567", false, "000000"},  {"999999", true, "999999"},
                 {"0000123456", true, "123456"},   {"12-A", true, "000012"}};
    for (const auto &c : cases) {
        // Seeded with "x" so each case proves the output is always overwritten, with zeros when
        // the number is refused.
        QString numero = QStringLiteral("x");
        // Leading zeros do not count towards the six digits: "0000123456" fits as 123456, but
        // "0001234567" has seven and is refused. "12-A" is not refused; it writes 000012.
        EXPECT_EQ(rules::processNumber(QString::fromLatin1(c.number), true, numero), c.fits)
            << c.number;
        EXPECT_EQ(numero, QString::fromLatin1(c.written)) << c.number;
    }
}

TEST(CommitmentRulesTest, CommitmentKinds)
{
    const struct
    {
        const char *tpem, *commitment, *payable;
    } cases[] = {{"OR", "1", "1"}, {"AD", "1", "1"}, {"ES", "2", "2"}, {"RD", "2", "2"},
                 {"GL", "3", "3"}, {"EX", "", "1"},  {"", "", ""},     {"XX", "", ""}};
    // OR and AD are kind 1, ES and RD kind 2, and GL kind 3, for commitments and payables alike.
    // EX has no commitment kind but is payable kind 1. Empty and unknown codes give an empty kind.
    for (const auto &c : cases) {
        EXPECT_EQ(rules::kindOfCommitment(QString::fromLatin1(c.tpem)),
                  QString::fromLatin1(c.commitment))
            << c.tpem;
        EXPECT_EQ(rules::kindOfPayable(QString::fromLatin1(c.tpem)), QString::fromLatin1(c.payable))
            << c.tpem;
    }
}

TEST(CommitmentRulesTest, CreditorIdentity)
{
    const struct
    {
        const char *categoria, *grupo, *elemento, *insmf, *codtip, *identity;
        bool invalid;
    } cases[] = {
        // Payroll and the like: zeros, and no supplier is needed.
        {"3", "1", "11", "", "03", "00000000000000", false},
        {"3", "1", "92", "", "", "00000000000000", false},
        {"3", "3", "46", "", "01", "00000000000000", false},
        // A company and a person: the digits of their CNPJ or CPF.
        {"3", "3", "30", "12.345.678/0001-95", "02", "12345678000195", false},
        {"4", "4", "52", "123.456.789-09", "01", "12345678909", false},
        // Other kinds of creditor are sent as zeros, but must still have a registration.
        {"3", "3", "39", "123", "03", "00000000000000", false},
        {"3", "3", "39", "", "03", "00000000000000", true},
        {"3", "3", "30", " ", "02", "", true},
        // Element 11 outside personnel is an ordinary creditor.
        {"3", "3", "11", "", "02", "", true},
    };
    for (const auto &c : cases) {
        // The identity depends on category, group and element as well as on the registration:
        // element 11 gives zeros under group 1 and is refused under group 3. Digits are kept
        // without punctuation. invalid marks a creditor that needs a registration and has none,
        // and a blank registration counts as none.
        const rules::Creditor creditor =
            rules::creditor(QString::fromLatin1(c.categoria), QString::fromLatin1(c.grupo),
                            QString::fromLatin1(c.elemento), QString::fromLatin1(c.insmf),
                            QString::fromLatin1(c.codtip));
        EXPECT_EQ(creditor.identity, QString::fromLatin1(c.identity)) << c.elemento << c.insmf;
        EXPECT_EQ(creditor.invalid, c.invalid) << c.elemento << " " << c.insmf;
    }
}

TEST(CommitmentRulesTest, DescriptionIsNeverShort)
{
    // Text is upper-cased, and a short text gets a fixed complement appended, while the
    // 50-character text below stays as it is.
    EXPECT_EQ(rules::description(QStringLiteral("Material de expediente")),
              QStringLiteral("MATERIAL DE EXPEDIENTE TEXTO COMPLEMENTAR DO EMPENHO DE DESPESA DA "
                             "ENTIDADE"));
    // Empty input, or input made only of line breaks, becomes the fixed sentence.
    EXPECT_EQ(rules::description(QString()),
              QStringLiteral("NADA FOI INFORMADO NO HISTORICO DO EMPENHO DE DESPESA"));
    EXPECT_EQ(rules::description(QStringLiteral("\r\n")),
              QStringLiteral("NADA FOI INFORMADO NO HISTORICO DO EMPENHO DE DESPESA"));
    const QString fifty(50, QLatin1Char('A'));
    EXPECT_EQ(rules::description(fifty), fifty);
    // Long text is cut to 510 characters.
    EXPECT_EQ(rules::description(QString(600, QLatin1Char('b'))).size(), 510);
    // Line breaks are removed with no space in their place, and a text this long is not padded.
    EXPECT_EQ(rules::description(QStringLiteral("LINHA 1\r\nLINHA 2 ") + fifty),
              QStringLiteral("LINHA 1LINHA 2 ") + fifty);
}

TEST(CommitmentRulesTest, SubElement)
{
    const CodeTable table = subElements();
    // An empty table stands for the court's file not being loaded.
    const CodeTable none;
    const struct
    {
        const char *tce, *desdobro, *elemento;
        const CodeTable *table;
        const char *code;
        bool invalid;
    } cases[] = {
        // The court's code of the category wins, unchecked.
        {"3.3.90.30.045", "01", "30", &table, "045", false},
        {"3.3.90.30", "01", "30", &table, "001", false},
        {"", "01", "30", &table, "001", false},
        // Missing from the list: 999 when the element has it, refused when not.
        {"", "07", "39", &table, "999", false},
        {"", "07", "30", &table, "007", true},
        {"", "", "30", &table, "0", true},
        // Without the court's file nothing is checked.
        {"", "07", "30", &none, "007", false},
    };
    // A five-part TCE code gives its last part (045) without any check. Otherwise desdobro is
    // padded to three digits and looked up under the element: 30/001 exists, and 39/007 falls back
    // to 39's 999. 30/007 is kept but marked invalid, and an empty desdobro becomes "0", also
    // invalid.
    for (const auto &c : cases) {
        const rules::SubElement sub =
            rules::subElement(QString::fromLatin1(c.tce), QString::fromLatin1(c.desdobro),
                              QString::fromLatin1(c.elemento), *c.table);
        EXPECT_EQ(sub.code, QString::fromLatin1(c.code)) << c.tce << "/" << c.desdobro;
        EXPECT_EQ(sub.invalid, c.invalid) << c.tce << "/" << c.desdobro;
    }
    // The element is padded to two digits and the sub to three: 9 and 42 give 09042, and 30 and 0
    // give 30000.
    EXPECT_EQ(rules::subElementCode(QStringLiteral("30"), QStringLiteral("0")),
              QStringLiteral("30000"));
    EXPECT_EQ(rules::subElementCode(QStringLiteral("9"), QStringLiteral("42")),
              QStringLiteral("09042"));
}

TEST(CommitmentRulesTest, Money)
{
    // Thirteen integer digits, a point and two decimals. The sign is dropped, so -12.5 gives
    // 0000000000012.50, and empty text gives zero.
    EXPECT_EQ(rules::money(QStringLiteral("1500.5")), QStringLiteral("0000000001500.50"));
    EXPECT_EQ(rules::money(QStringLiteral("-12.5")), QStringLiteral("0000000000012.50"));
    EXPECT_EQ(rules::money(QString()), QStringLiteral("0000000000000.00"));
}
