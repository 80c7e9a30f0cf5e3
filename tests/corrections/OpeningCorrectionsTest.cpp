/*
 * Exercises the two opening-entry corrections on small hand-built fixtures. One compares bank
 * account types between the DESCON register and the journal's opening rows; the other compares the
 * units of carried-over commitments in DESPES with the journal. Each test builds one fixture, runs
 * the analysis, calls the window's correct() with answers queued on the scripted prompter, and
 * reads CONDIA_TCE back ordered by sequence to see what changed. Refusals come from the fixture's
 * TESTE_FALHA switch, whose triggers raise an exception for a matching account or commitment. The
 * failure tests use it to prove that nothing done before a refusal is kept.
 */
#include "CorrectionsFixture.h"
#include "corrections/BankAccountTypeCorrection.h"
#include "corrections/CarriedOverUnitCorrection.h"
#include "corrections/OpeningBankTypeAnalysis.h"
#include "corrections/OpeningUnitAnalysis.h"
#include "shell/ScriptedPrompter.h"
#include "support/QStringPrinter.h"

using namespace zolt;
using namespace zolt::corrections;

namespace {

// Success prompts are matched with startsWith, so the prompt may carry more text after this.
const QString kSuccess = QStringLiteral("Correção Executada Com Sucesso!");

class OpeningCorrectionsTest : public test::CorrectionsTest
{
protected:
    void SetUp() override
    {
        CorrectionsTest::SetUp();
        // Entities 1, 2 and 3 get types 1, 2 and 3, and the tests use only entities 1 and 2.
        exec(
            {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', "
                            "'1')"),
             QStringLiteral(
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA', '2')"),
             QStringLiteral(
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO', '3')")});
    }

    // A bank account in the register and its opening rows in the journal as the court files
    // write them (agency of six digits, account of eleven plus its digit).
    void account(int entity, const QString &bank, const QString &agency, const QString &number,
                 const QString &classpi)
    {
        // A null classpi is written as SQL NULL and any other value is quoted. The register keeps
        // agency and account with their dash and digit, while journalBank takes the padded court
        // form.
        exec(QStringLiteral("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, EMPRESA, CLASSPI) VALUES "
                            "('%1', '%2', '%3', %4, %5)")
                 .arg(number, bank, agency)
                 .arg(entity)
                 .arg(classpi.isNull() ? QStringLiteral("NULL")
                                       : QStringLiteral("'") + classpi + QStringLiteral("'")));
    }
    void journalBank(int seq, int ie, int ug, const QString &bank, const QString &agency,
                     const QString &contaXml, const QString &dv, const QString &type)
    {
        // Every row is on account 111110200 with debit 10 and credit 0. The kind ie is 1 for
        // opening rows, and a null type is written as SQL NULL.
        exec(QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, IE, UG, BALCO, BANCO, AGENCIA, "
                            "CONTA_XML, DVCONTA_XML, CONTA_TIPO, DEBIT, CREDI) VALUES (%1, %2, %3, "
                            "'111110200', '%4', '%5', '%6', '%7', %8, 10, 0)")
                 .arg(seq)
                 .arg(ie)
                 .arg(ug)
                 .arg(bank, agency, contaXml, dv,
                      type.isNull() ? QStringLiteral("NULL")
                                    : QStringLiteral("'") + type + QStringLiteral("'")));
    }
    // Rows 1 and 2 carry type 1 against the register's 2 and form one difference. Row 3's null
    // type, read as 1, differs from 2 and forms another. Rows 4 (null) and 5 (1) agree with entity
    // 2's type 1, and row 6 has no register account. Row 7 repeats row 1's account but is kind 2,
    // outside the opening, so it is neither counted nor rewritten.
    void bankFixture()
    {
        account(1, QStringLiteral("001"), QStringLiteral("0772-3"), QStringLiteral("12345-6"),
                QStringLiteral("2"));
        account(1, QStringLiteral("104"), QStringLiteral("1456-0"), QStringLiteral("22222-X"),
                QStringLiteral("2"));
        account(2, QStringLiteral("001"), QStringLiteral("0772-3"), QStringLiteral("33333-3"),
                QStringLiteral("1"));
        account(2, QStringLiteral("001"), QStringLiteral("0772-3"), QStringLiteral("44444-4"),
                QStringLiteral("1"));
        journalBank(1, 1, 1, QStringLiteral("001"), QStringLiteral("000772"),
                    QStringLiteral("00000012345"), QStringLiteral("6"), QStringLiteral("1"));
        journalBank(2, 1, 1, QStringLiteral("001"), QStringLiteral("000772"),
                    QStringLiteral("00000012345"), QStringLiteral("6"), QStringLiteral("1"));
        journalBank(3, 1, 1, QStringLiteral("104"), QStringLiteral("001456"),
                    QStringLiteral("00000022222"), QStringLiteral("X"), QString());
        journalBank(4, 1, 2, QStringLiteral("001"), QStringLiteral("000772"),
                    QStringLiteral("00000033333"), QStringLiteral("3"), QString());
        journalBank(5, 1, 2, QStringLiteral("001"), QStringLiteral("000772"),
                    QStringLiteral("00000044444"), QStringLiteral("4"), QStringLiteral("1"));
        journalBank(6, 1, 1, QStringLiteral("001"), QStringLiteral("000772"),
                    QStringLiteral("00000099999"), QStringLiteral("9"), QStringLiteral("1"));
        journalBank(7, 2, 1, QStringLiteral("001"), QStringLiteral("000772"),
                    QStringLiteral("00000012345"), QStringLiteral("6"), QStringLiteral("1"));
    }
    // Sequence and CONTA_TIPO of every journal row, with null shown as "null", so states before
    // and after can be compared.
    QStringList bankTypes() const
    {
        return rows(
            QStringLiteral("SELECT SEQUENCIA, CONTA_TIPO FROM CONDIA_TCE ORDER BY SEQUENCIA"));
    }

    // A carried-over commitment of the execution (allocation of account 3211...).
    void commitment(int pkemp, int entity, const QString &number, int year, const QString &unit)
    {
        // UPDATE OR INSERT on FICHA keeps one allocation per entity, numbered like the entity, so
        // a second commitment of the same entity reuses it.
        exec(QStringLiteral("UPDATE OR INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (%1, %1, "
                            "'321100000') MATCHING (FICHA)")
                 .arg(entity));
        // CODLO_ANT holds the unit the commitment was carried over with, and the analysis compares
        // it with the journal's CODLO.
        exec(QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, ANO_RESTO, CODLO_ANT) VALUES "
                            "(%1, %2, '%3', %4, '%5')")
                 .arg(pkemp)
                 .arg(entity)
                 .arg(number)
                 .arg(year)
                 .arg(unit));
    }
    void journalPayable(int seq, int ie, int ug, const QString &number, int year,
                        const QString &unit, const QString &balco, int debit, int credit)
    {
        exec(QStringLiteral(
                 "INSERT INTO CONDIA_TCE (SEQUENCIA, IE, UG, NDOC, ANO_DOC, CODLO, BALCO, "
                 "DEBIT, CREDI) VALUES (%1, %2, %3, '%4', %5, '%6', '%7', %8, %9)")
                 .arg(seq)
                 .arg(ie)
                 .arg(ug)
                 .arg(number)
                 .arg(year)
                 .arg(unit, balco)
                 .arg(debit)
                 .arg(credit));
    }
    // Rows 10 to 12 give two differences: entity 1 has 0201 against 0999 and entity 2 has 0301
    // against 0999. Row 13 agrees with its commitment. The four 000900 rows net to zero on each
    // account, because kind 16 reverses kind 1, so 000900 is deletable. 000901 keeps 50 on both
    // accounts with nothing reversing it.
    void payablesFixture()
    {
        commitment(1, 1, QStringLiteral("000100"), 2015, QStringLiteral("0201"));
        commitment(2, 2, QStringLiteral("000100"), 2015,
                   QStringLiteral("0301")); // same number in another entity
        commitment(3, 1, QStringLiteral("000200"), 2015, QStringLiteral("0201"));
        // Entity 1's 000100 and entity 2's 000100 are both under unit 0999 in the journal.
        journalPayable(10, 1, 1, QStringLiteral("000100"), 2015, QStringLiteral("0999"),
                       QStringLiteral("531100000"), 100, 0);
        journalPayable(11, 1, 1, QStringLiteral("000100"), 2015, QStringLiteral("0999"),
                       QStringLiteral("631100000"), 0, 100);
        journalPayable(12, 1, 2, QStringLiteral("000100"), 2015, QStringLiteral("0999"),
                       QStringLiteral("631100000"), 0, 70);
        journalPayable(13, 1, 1, QStringLiteral("000200"), 2015, QStringLiteral("0201"),
                       QStringLiteral("631100000"), 0, 30);
        // Not in the execution: 000900 reversed (nets to zero), 000901 still open.
        journalPayable(20, 1, 1, QStringLiteral("000900"), 2014, QStringLiteral("0201"),
                       QStringLiteral("531100000"), 100, 0);
        journalPayable(21, 1, 1, QStringLiteral("000900"), 2014, QStringLiteral("0201"),
                       QStringLiteral("631100000"), 0, 100);
        journalPayable(22, 16, 1, QStringLiteral("000900"), 2014, QStringLiteral("0201"),
                       QStringLiteral("631100000"), 100, 0);
        journalPayable(23, 16, 1, QStringLiteral("000900"), 2014, QStringLiteral("0201"),
                       QStringLiteral("531100000"), 0, 100);
        journalPayable(24, 1, 1, QStringLiteral("000901"), 2014, QStringLiteral("0201"),
                       QStringLiteral("531100000"), 50, 0);
        journalPayable(25, 1, 1, QStringLiteral("000901"), 2014, QStringLiteral("0201"),
                       QStringLiteral("631100000"), 0, 50);
    }
    // Sequence, entity and unit of every journal row; deleted rows drop out of the list.
    QStringList payableRows() const
    {
        return rows(
            QStringLiteral("SELECT SEQUENCIA, UG, CODLO FROM CONDIA_TCE ORDER BY SEQUENCIA"));
    }

    shell::ScriptedPrompter m_prompter;
};

} // namespace

TEST_F(OpeningCorrectionsTest, BankAnalysisComparesCourtFormsAndReadsNullTypeAsOne)
{
    bankFixture();
    const QList<OpeningBankTypeAnalysis::Difference> found = OpeningBankTypeAnalysis::analyse(db());
    // found[0] is entity 1's account 12345-6 in court form, with register type 2 against journal
    // type 1 on rows 1 and 2 only. found[1] is row 3, whose null type is read as 1 against 2. Null
    // row 4 matches entity 2's type 1 and gives no difference.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].ug, 1);
    EXPECT_EQ(found[0].conta, QStringLiteral("000000123456"));
    EXPECT_EQ(found[0].tipo, QStringLiteral("2"));
    EXPECT_EQ(found[0].journalType, QStringLiteral("1"));
    EXPECT_EQ(found[0].rows, 2);
    EXPECT_EQ(found[1].conta, QStringLiteral("00000022222X"));
    EXPECT_TRUE(found[1].contaTipo.isNull());
    EXPECT_EQ(found[1].journalType, QStringLiteral("1"));
}

TEST_F(OpeningCorrectionsTest, BankCorrectionRewritesNullTypesAndOnlyOpeningRows)
{
    bankFixture();
    BankAccountTypeCorrection window(db(), m_prompter);
    window.analyse();
    EXPECT_EQ(m_prompter.texts().value(0),
              QStringLiteral("Analise Concluída com Sucesso, Veja as Diferênças!"));
    const std::optional<CorrectionReport> report = window.correct();
    ASSERT_TRUE(report.has_value());
    // Three rows are rewritten: rows 1 and 2 of the first difference and row 3 of the second.
    EXPECT_EQ(report->updated(BankAccountTypeCorrection::kindText()), 3);
    EXPECT_TRUE(report->notCorrected().isEmpty());
    EXPECT_TRUE(m_prompter.texts().last().startsWith(kSuccess));
    // The null row of entity 1 now has the register's type; the null row of entity 2 (type 1
    // in the register) and the row outside the opening keep theirs.
    EXPECT_EQ(bankTypes(),
              (QStringList{QStringLiteral("1|2"), QStringLiteral("2|2"), QStringLiteral("3|2"),
                           QStringLiteral("4|null"), QStringLiteral("5|1"), QStringLiteral("6|1"),
                           QStringLiteral("7|1")}));
    // After a successful correction the window's own list is empty, and an independent analysis
    // finds nothing either.
    EXPECT_TRUE(window.differences().isEmpty());
    EXPECT_TRUE(OpeningBankTypeAnalysis::analyse(db()).isEmpty());
}

TEST_F(OpeningCorrectionsTest, BankCorrectionFailureKeepsNothingAndNamesTheAccount)
{
    bankFixture();
    // The second account (bank 104) is refused after the first was rewritten.
    exec(QStringLiteral("INSERT INTO TESTE_FALHA (CHAVE) VALUES ('00000022222')"));
    const QStringList before = bankTypes();
    BankAccountTypeCorrection window(db(), m_prompter);
    window.analyse();
    // Clearing after analyse leaves only the correction's prompts to count.
    m_prompter.clear();
    EXPECT_FALSE(window.correct().has_value());
    // Equality with the snapshot shows that the first account's rewrite was undone along with the
    // refused one.
    EXPECT_EQ(bankTypes(), before);
    ASSERT_EQ(m_prompter.shown().size(), 1);
    const QString text = m_prompter.shown().first().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Correção Cancelada"))) << text.toStdString();
    // The message names the refused account by entity, bank and the court forms of agency and
    // account, and it carries the database's exception text.
    EXPECT_TRUE(
        text.contains(QStringLiteral("Entidade 1, Banco 104, Agência 001456, Conta 00000022222X")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("falha provocada pelo teste"))) << text.toStdString();
    EXPECT_EQ(window.differences().size(), 2); // still listed for another attempt
}

TEST_F(OpeningCorrectionsTest, BankWithoutDifferencesSaysSo)
{
    account(1, QStringLiteral("001"), QStringLiteral("0772-3"), QStringLiteral("12345-6"),
            QStringLiteral("1"));
    journalBank(1, 1, 1, QStringLiteral("001"), QStringLiteral("000772"),
                QStringLiteral("00000012345"), QStringLiteral("6"), QString());
    BankAccountTypeCorrection window(db(), m_prompter);
    window.analyse();
    // The register's type 1 agrees with the journal's null, read as 1, so nothing is listed.
    // correct() then returns nullopt and repeats the analysis message.
    EXPECT_FALSE(window.correct().has_value());
    EXPECT_EQ(m_prompter.texts(),
              (QStringList{QStringLiteral("Nenhuma Conta Bancária Listada para Correção!"),
                           QStringLiteral("Nenhuma Conta Bancária Listada para Correção!")}));
}

TEST_F(OpeningCorrectionsTest, UnitAnalysisListsDifferencesAndMissingCommitments)
{
    payablesFixture();
    const OpeningUnitAnalysis::Result result = OpeningUnitAnalysis::analyse(db());
    // Entity 1's 000100 and entity 2's 000100 give one difference each, kept apart by entity;
    // 000200 agrees and is not listed.
    ASSERT_EQ(result.differences.size(), 2);
    EXPECT_EQ(result.differences[0].ug, 1);
    EXPECT_EQ(result.differences[0].codlo, QStringLiteral("0201"));
    EXPECT_EQ(result.differences[0].journalCodlo, QStringLiteral("0999"));
    EXPECT_EQ(result.differences[1].ug, 2);
    EXPECT_EQ(result.differences[1].codlo, QStringLiteral("0301"));
    // Journal commitments without a DESPES row come in number order, and only 000900, whose
    // entries net to zero, may be deleted.
    ASSERT_EQ(result.notFound.size(), 2);
    EXPECT_EQ(result.notFound[0].empenho, QStringLiteral("000900"));
    EXPECT_TRUE(result.notFound[0].deletable);
    EXPECT_EQ(result.notFound[1].empenho, QStringLiteral("000901"));
    EXPECT_FALSE(result.notFound[1].deletable);
}

// The unit of one entity's commitment is rewritten on that entity's rows only, although
// another entity has a commitment of the same year, number and journal unit.
TEST_F(OpeningCorrectionsTest, UnitCorrectionStaysInsideTheEntityAndDeletesBalancedEntries)
{
    payablesFixture();
    CarriedOverUnitCorrection window(db(), m_prompter);
    EXPECT_TRUE(window.analyse());
    m_prompter.clear();
    // The first answer accepts the unit rewrite and the second accepts the deletions.
    m_prompter.queueAnswer(1);
    m_prompter.queueAnswer(1);
    const std::optional<CorrectionReport> report = window.correct();
    ASSERT_TRUE(report.has_value());
    // Rows 10 and 11 get entity 1's 0201, and row 12 gets entity 2's 0301.
    EXPECT_EQ(report->updated(CarriedOverUnitCorrection::unitKind()), 3);
    // Rows 20 to 23 of 000900 go: two on account 631100000 and two on 531100000.
    EXPECT_EQ(report->deleted(CarriedOverUnitCorrection::deleted63Kind()), 2);
    EXPECT_EQ(report->deleted(CarriedOverUnitCorrection::deleted53Kind()), 2);
    // 000901 is reported but kept, because it still has a balance.
    ASSERT_EQ(report->notCorrected().size(), 1);
    EXPECT_TRUE(report->notCorrected().first().contains(QStringLiteral("000901")));
    EXPECT_EQ(payableRows(),
              (QStringList{QStringLiteral("10|1|0201"), QStringLiteral("11|1|0201"),
                           QStringLiteral("12|2|0301"), QStringLiteral("13|1|0201"),
                           QStringLiteral("24|1|0201"), QStringLiteral("25|1|0201")}));
    // The analysis that follows the correction finds only the open missing commitment.
    EXPECT_TRUE(window.result().differences.isEmpty());
    ASSERT_EQ(window.result().notFound.size(), 1);
    EXPECT_EQ(window.result().notFound.first().empenho, QStringLiteral("000901"));
}

TEST_F(OpeningCorrectionsTest, UnitCorrectionFailureInTheDeletionsUndoesTheUnitsToo)
{
    payablesFixture();
    // The delete trigger refuses 000900's rows. The unit rewrite touches only 000100 rows, so the
    // refusal comes during the deletions, after the units were rewritten.
    exec(QStringLiteral("INSERT INTO TESTE_FALHA (CHAVE) VALUES ('000900')"));
    const QStringList before = payableRows();
    CarriedOverUnitCorrection window(db(), m_prompter);
    window.analyse();
    m_prompter.clear();
    // The default answer accepts both lists without queuing each answer.
    m_prompter.setDefaultAnswer(1);
    EXPECT_FALSE(window.correct().has_value());
    // Rows 10 to 12 keep 0999 and rows 20 to 23 remain, so the unit rewrite done first was undone
    // as well.
    EXPECT_EQ(payableRows(), before);
    const QString text = m_prompter.texts().last();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Correção Cancelada"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Empenho 000900/2014, Entidade 1")))
        << text.toStdString();
}

TEST_F(OpeningCorrectionsTest, UnitCorrectionAsksForEachListAndDoesOnlyWhatWasAccepted)
{
    payablesFixture();
    CarriedOverUnitCorrection window(db(), m_prompter);
    window.analyse();
    m_prompter.queueAnswer(1); // units: yes
    m_prompter.queueAnswer(0); // deletions: no
    const std::optional<CorrectionReport> report = window.correct();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->deleted(CarriedOverUnitCorrection::deleted63Kind()), 0);
    // All four 000900 rows remain, because the deletions were declined.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE NDOC = '000900'")),
              QStringList{QStringLiteral("4")});
    // The accepted unit rewrite still ran, so the analysis that follows finds no differences.
    EXPECT_TRUE(window.result().differences.isEmpty());
}
