/*
 * Exercises the three send-reference correction tools and the January check of corrected
 * references against the corrections fixture database, with every message the tools show captured
 * by a ScriptedPrompter. SetUp seeds two entities, three bank accounts, two suppliers and two
 * programmes. Each test drives a tool through open, filter, changeAll and save, or through run,
 * and then reads the stored values back with rows(), which joins a row's values with '|' and
 * writes null as "null". A key inserted into TESTE_FALHA makes the database refuse the write for
 * that key with "falha provocada pelo teste", which is how the failure paths are reached.
 */
#include "CorrectionsFixture.h"
#include "corrections/BankAccountSendReference.h"
#include "corrections/RegisterSendReference.h"
#include "corrections/SupplierSendReference.h"
#include "sagres/CorrectedReferences.h"
#include "sagres/SuiteLookup.h"
#include "shell/ScriptedPrompter.h"
#include "support/QStringPrinter.h"

#include <QDate>

using namespace zolt;
using namespace zolt::corrections;

namespace {

// The text a tool shows after a successful save; tests compare the last prompt against it.
const QString kSaved = QStringLiteral("Informações Salvas Com Sucesso!");

class SendReferenceTest : public test::CorrectionsTest
{
protected:
    // Accounts 10211-1 and 10222-2 share a bank and agency but belong to different entities, and
    // 62001-8 has no DT_INSERIR, so a filter by text and entity can be told apart from one by text
    // alone.
    void SetUp() override
    {
        CorrectionsTest::SetUp();
        exec(
            {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', "
                            "'1')"),
             QStringLiteral(
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA', '2')"),
             QStringLiteral(
                 "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, EMPRESA, DT_INSERIR) VALUES "
                 "('10211-1', '001', '0772-3', 1, '2016-01-01')"),
             QStringLiteral(
                 "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, EMPRESA, DT_INSERIR) VALUES "
                 "('10222-2', '001', '0772-3', 2, '2016-01-01')"),
             QStringLiteral(
                 "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, EMPRESA, DT_INSERIR) VALUES "
                 "('62001-8', '104', '1456-0', 1, NULL)"),
             QStringLiteral("INSERT INTO SAGRES_FORNECEDOR (CPFCNPJ, REF, NOME) VALUES "
                            "('11111111111', '03.2016', 'ANA')"),
             QStringLiteral("INSERT INTO SAGRES_FORNECEDOR (CPFCNPJ, REF, NOME) VALUES "
                            "('22222222000199', '03.2016', 'BETA LTDA')"),
             QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0001', "
                            "'GESTAO', '2016-01-01')"),
             QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0002', "
                            "'SAUDE', '2016-01-01')")});
    }
    // Sorted by account so the comparison does not depend on storage order; a row reads like
    // "10211-1|2016-01-01".
    QStringList accountDates() const
    {
        return rows(QStringLiteral("SELECT CONTA, DT_INSERIR FROM DESCON ORDER BY CONTA"));
    }

    // Tests clear it before each step, so texts() holds only the messages of that step.
    shell::ScriptedPrompter m_prompter;
};

} // namespace

TEST_F(SendReferenceTest, BankAccountsChangeAllOnlyTheFilteredAndSaveTogether)
{
    BankAccountSendReference window(db(), m_prompter);
    window.open();
    // The list starts with the consolidated item "00", followed by one item per TABEMPRESA row in
    // code order.
    EXPECT_EQ(window.entityItems(),
              (QStringList{QStringLiteral("00 - CONSOLIDADO"), QStringLiteral("01 - PREFEITURA"),
                           QStringLiteral("02 - CAMARA")}));
    EXPECT_EQ(window.dataSet().rowCount(), 3);
    // "102" matches 10211-1 and 10222-2, and the entity of item 1 (PREFEITURA) leaves only
    // 10211-1.
    window.filter(QStringLiteral("102"), window.entityOfItem(1));
    ASSERT_EQ(window.dataSet().rowCount(), 1);
    // No date, or one outside the 2016 exercise (the machine's date of another year).
    for (const QDate &refused : {QDate(), QDate(2026, 3, 1), QDate(2015, 12, 1)}) {
        // Cleared on every pass, so each refused date must produce exactly one "Data Inválida!"
        // and no pending change.
        m_prompter.clear();
        EXPECT_FALSE(window.changeAll(refused));
        EXPECT_EQ(m_prompter.texts(), QStringList{QStringLiteral("Data Inválida!")});
        EXPECT_FALSE(window.dataSet().hasPendingChanges());
    }
    ASSERT_TRUE(window.changeAll(QDate(2016, 5, 1)));
    EXPECT_TRUE(window.save());
    EXPECT_EQ(m_prompter.texts().last(), kSaved);
    const QString date = QDate(2016, 5, 1).toString(Qt::ISODate);
    const QString january = QDate(2016, 1, 1).toString(Qt::ISODate);
    // Only the filtered row moves to May; 10222-2 keeps January and 62001-8 stays null.
    EXPECT_EQ(accountDates(),
              (QStringList{QStringLiteral("10211-1|") + date, QStringLiteral("10222-2|") + january,
                           QStringLiteral("62001-8|null")}));
}

TEST_F(SendReferenceTest, RefusedSavesKeepNothingAndNameTheRow)
{
    // Both keys are marked to fail: one account and one supplier, so each tool hits one refused
    // row.
    exec(QStringLiteral("INSERT INTO TESTE_FALHA (CHAVE) VALUES ('62001-8')"));
    exec(QStringLiteral("INSERT INTO TESTE_FALHA (CHAVE) VALUES ('22222222000199')"));
    const QStringList before = accountDates();
    BankAccountSendReference accounts(db(), m_prompter);
    accounts.open();
    // No filter is set, so all three accounts are changed, including the failing 62001-8.
    ASSERT_TRUE(accounts.changeAll(QDate(2016, 6, 1)));
    EXPECT_FALSE(accounts.save());
    // One refused row keeps every other row from being stored, and the edits stay pending for
    // another attempt.
    EXPECT_EQ(accountDates(), before);
    EXPECT_TRUE(accounts.dataSet().hasPendingChanges());
    QString text = m_prompter.texts().last();
    // The message names the refused row by kind and key, followed by the engine's text.
    EXPECT_TRUE(text.contains(QStringLiteral("Conta 62001-8: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("falha provocada pelo teste"))) << text.toStdString();

    SupplierSendReference suppliers(db(), m_prompter);
    suppliers.open();
    ASSERT_TRUE(suppliers.changeAll(QStringLiteral("05.2016")));
    // ANA's change is valid on its own, yet both suppliers keep 03.2016 because BETA LTDA's write
    // fails.
    EXPECT_FALSE(suppliers.save());
    EXPECT_EQ(rows(QStringLiteral("SELECT REF FROM SAGRES_FORNECEDOR ORDER BY CPFCNPJ")),
              (QStringList{QStringLiteral("03.2016"), QStringLiteral("03.2016")}));
    text = m_prompter.texts().last();
    EXPECT_TRUE(text.contains(QStringLiteral("Fornecedor 22222222000199: "))) << text.toStdString();
}

TEST_F(SendReferenceTest, SuppliersMoveToAnotherMonth)
{
    SupplierSendReference window(db(), m_prompter);
    window.open();
    // References run from January to December of the 2016 exercise, in "MM.YYYY" form.
    EXPECT_EQ(window.references().first(), QStringLiteral("01.2016"));
    EXPECT_EQ(window.references().last(), QStringLiteral("12.2016"));
    // The lower-case "beta" still matches BETA LTDA; the empty second argument applies no entity
    // filter.
    window.filter(QStringLiteral("beta"), QString());
    ASSERT_EQ(window.dataSet().rowCount(), 1);
    // An empty reference is refused with a message and leaves nothing to save.
    EXPECT_FALSE(window.changeAll(QString()));
    EXPECT_EQ(m_prompter.texts(), QStringList{QStringLiteral("Referência Inválida!")});
    ASSERT_TRUE(window.changeAll(QStringLiteral("05.2016")));
    EXPECT_TRUE(window.save());
    EXPECT_EQ(rows(QStringLiteral("SELECT CPFCNPJ, REF FROM SAGRES_FORNECEDOR ORDER BY CPFCNPJ")),
              (QStringList{QStringLiteral("11111111111|03.2016"),
                           QStringLiteral("22222222000199|05.2016")}));
}

// run returns a report only when the operation succeeds. After each case, the test checks the
// single message shown and the DT_INSERIR of programme 0001.
TEST_F(SendReferenceTest, RegisterToolSetsTheFirstDayOfTheMonth)
{
    using R = RegisterSendReference::Register;
    struct Case
    {
        R which;
        QString reference;
        QString code;
        QString message;
        QString stored; // DT_INSERIR of programme 0001 afterwards
    };
    const QString january = QDate(2016, 1, 1).toString(Qt::ISODate);
    // The cases run in order, and only the last one succeeds. Reference "03.2016" stores
    // 2016-03-01, the first day of that month. Every earlier case leaves January in place.
    const QList<Case> cases = {
        {R::Programa, QString(), QStringLiteral("0001"),
         QStringLiteral("Selecione um Referência Antes de Executar ..."), january},
        {R::Programa, QStringLiteral("03.2016"), QString(),
         QStringLiteral("Digite um Programa Antes de Executar ..."), january},
        {R::Programa, QStringLiteral("03.2016"), QStringLiteral("0009"),
         QStringLiteral("Programa Não Encontrada, Verifique a Existencia dessa Conta"), january},
        {R::Ficha, QStringLiteral("03.2016"), QStringLiteral("abc"),
         QStringLiteral("Ficha Não Encontrada, Verifique a Existencia dessa Ficha"), january},
        {R::Programa, QStringLiteral("03.2016"), QStringLiteral("0001"),
         QStringLiteral("Operação Efetuada Com Sucesso!"), QDate(2016, 3, 1).toString(Qt::ISODate)},
    };
    RegisterSendReference window(db(), m_prompter);
    // The third reference is "03.2016", matching the month-per-entry list.
    EXPECT_EQ(window.references().value(2), QStringLiteral("03.2016"));
    for (const Case &c : cases) {
        m_prompter.clear();
        const auto report = window.run(c.which, c.reference, c.code);
        // A report exists exactly when the message is the success text, which begins with
        // "Operação".
        EXPECT_EQ(report.has_value(), c.message.startsWith(QStringLiteral("Operação")));
        EXPECT_EQ(m_prompter.texts(), QStringList{c.message});
        EXPECT_EQ(
            rows(QStringLiteral("SELECT DT_INSERIR FROM TABPROGRAMA WHERE PROGRAMA = '0001'")),
            QStringList{c.stored});
    }
    m_prompter.clear();
    // Programme 0002 is now marked to fail, so the run is cancelled and the message names the
    // table and key.
    exec(QStringLiteral("INSERT INTO TESTE_FALHA (CHAVE) VALUES ('0002')"));
    EXPECT_FALSE(window.run(R::Programa, QStringLiteral("04.2016"), QStringLiteral("0002")));
    EXPECT_TRUE(m_prompter.texts().value(0).startsWith(
        QStringLiteral("Ocorreram Alguns Erros, Operação Cancelada")));
    EXPECT_TRUE(m_prompter.texts().value(0).contains(QStringLiteral("TABPROGRAMA 0002")));
}

// CorrectedReferences::find counts, per table, rows of the given year whose reference was moved
// out of January.
TEST_F(SendReferenceTest, JanuaryRunSeesReferencesItWouldUndo)
{
    const sagres::SuiteLookup lookup(db());
    exec(QStringLiteral("UPDATE SAGRES_FORNECEDOR SET REF = '01.2016'"));
    // With every supplier in 01.2016 and both programmes dated January, nothing is found.
    EXPECT_TRUE(sagres::CorrectedReferences::find(lookup, QStringLiteral("2016")).isEmpty());
    exec(QStringLiteral("UPDATE SAGRES_FORNECEDOR SET REF = '03.2016'"));
    RegisterSendReference tool(db(), m_prompter);
    // Moves programme 0002 to 2016-04-01, giving TABPROGRAMA one corrected row.
    ASSERT_TRUE(tool.run(RegisterSendReference::Register::Programa, QStringLiteral("04.2016"),
                         QStringLiteral("0002")));
    // A row the suite registered on another day of a later month is sent in January anyway.
    exec(QStringLiteral("UPDATE DESCON SET DT_INSERIR = '2016-03-10' WHERE CONTA = '10211-1'"));
    const QList<sagres::CorrectedReferences::Count> found =
        sagres::CorrectedReferences::find(lookup, QStringLiteral("2016"));
    // DESCON is not counted even though 10211-1 now has a March date; only the programme and
    // supplier tables appear.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].table, QStringLiteral("TABPROGRAMA"));
    EXPECT_EQ(found[0].rows, 1);
    // Both suppliers have 03.2016, hence two rows.
    EXPECT_EQ(found[1].table, QStringLiteral("SAGRES_FORNECEDOR"));
    EXPECT_EQ(found[1].rows, 2);
    // The question lists each table as "<table>: <n> registro(s)".
    EXPECT_TRUE(sagres::CorrectedReferences::questionText(found).contains(
        QStringLiteral("TABPROGRAMA: 1 registro(s)")));
}

TEST(BankAccountDiary, ShowsTheAccountAsTheJournalStoresIt)
{
    // "30455-x" splits at the dash into CONTA_XML 30455 and an upper-cased digit X. Agency
    // "0772-3" becomes "00772". The lines are separated by '\r', with an empty line after CONTA.
    EXPECT_EQ(BankAccountSendReference::accountDetailsText(QStringLiteral("30455-x"),
                                                           QStringLiteral("0772-3")),
              QStringLiteral("CONTA: 30455-x\r\rAGENCIA: 00772\rCONTA_XML: 30455\rDIGITO: X"));
    // Without a dash the account has no XML part, and the digit comes out as a blank.
    EXPECT_EQ(BankAccountSendReference::accountDetailsText(QStringLiteral("30455 "),
                                                           QStringLiteral("0772-3")),
              QStringLiteral("CONTA: 30455 \r\rAGENCIA: 00772\rCONTA_XML: \rDIGITO:  "));
}
