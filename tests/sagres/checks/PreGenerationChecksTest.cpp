/*
 * Drives the pre-generation checks of a generation run against one shared suite database. Each
 * case runs its SQL inside a transaction, runs GenerationRun with a scripted prompter and a
 * recording report sink, then rolls back. The expectations compare the number of the check that
 * stopped the run, the texts the prompter showed before the end-of-run message, and the titles of
 * the reports handed to the sink. Further tests print every report to PDF and read it back, make a
 * failing statement end the run, and drive checks 29 and 30 and the VerificaContas and VerificaRP
 * comparisons directly.
 */
#include "sagres/GenerationRun.h"

#include "report/FontTextMeasure.h"
#include "report/ReportLayouter.h"
#include "report/ReportRenderer.h"
#include "sagres/GenerationFixture.h"
#include "sagres/PiauiEngineStub.h"
#include "sagres/RunMonitor.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"
#include "sagres/checks/CheckReportSink.h"
#include "sagres/checks/PaymentChecks.h"
#include "sagres/checks/PreGenerationChecks.h"
#include "sagres/checks/VerificaContas.h"
#include "sagres/checks/VerificaRP.h"
#include "shell/ScriptedPrompter.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::sagres;
using Status = GenerationResult::Status;
using shell::MessageIcon;

namespace {

// Overrides nothing, so every callback keeps RunMonitor's own behaviour; the run simply needs some
// monitor.
struct QuietMonitor : RunMonitor
{
};

// Keeps the reports the checks hand over, with the folder they were meant for.
struct RecordingSink : CheckReportSink
{
    // Appended in the order the checks hand reports over, which is the order titles() returns and
    // the cases list.
    QList<report::ReportDocument> documents;
    // Only the folder of the latest report is kept, because each show overwrites it.
    QString folder;
    void show(const report::ReportDocument &document, const QString &monthFolder) override
    {
        documents.append(document);
        folder = monthFolder;
    }
    QStringList titles() const
    {
        QStringList result;
        for (const report::ReportDocument &d : documents)
            result << d.header.title;
        return result;
    }
    // Every text of the report's rows, joined.
    QString text(int index) const
    {
        QStringList cells;
        for (const report::ReportRow &row : documents.at(index).rows)
            for (const report::ReportLine &line : row.lines)
                for (const report::ReportCell &cell : line.cells)
                    cells << cell.label + cell.text;
        // Each cell adds its label immediately followed by its text, such as "CHAVE: 00077", and
        // the '|' separator lets an expectation spell out a whole report as one string.
        return cells.join(QLatin1Char('|'));
    }
};

const QString kStopTitle = QStringLiteral("Lançamento interrompido!!!");
// The prompter records texts verbatim, so these constants must match the shown messages character
// for character, with '\r' breaking lines inside a message.
const QString kDupUnits = QStringLiteral(
    "Existem Unidade Orçamentárias Duplicadas,\rVerifique os Restos à Pagar que possam estar Em "
    "Entidade Diferentes com a Mesma Undiade Orçamentária,\rVerifique Também se não Existema "
    "Mais de Um Agente Político Cadastra para a Mesma Unidade Orçamentária,\rVerifique se a "
    "mesma unidade orçamentária não consta em mais de uma entidade!");
const QString kDupReport = QStringLiteral("RELAÇÃO DE EMPENHO COM UNIDADE ORÇAMENTÁRIA DIFERENTE");
const QString kDupList =
    QStringLiteral("RELAÇÃO DE UNIDADES ORÇAMENTÁRIAS QUE CONSTAM EM MAIS DE UMA ENTIDADE");
// The question asked by checks 24 and 27 after they have produced their error report.
const QString kGoOn = QStringLiteral("Deseja Gerar os Arquivos mesmo Assim?");
// Placed between the lead sentence and a final "!" in the messages of checks 17 and 18.
const QString kApportion = QStringLiteral(
    "\rEntre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
    "\"6-Efetuar Rateio dos cheques p/ empenhos\"");

// Rows that trip the checks. Each case runs in a transaction rolled back after the run.
const char *kSecondUnitOwner =
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC) VALUES (2, 5, 'N', '0101', "
    "'33190110', 0)";
// A carried-over dotation (EXTRA 'S') with FICHA 20 under unit 0101, which the DESPES rows with
// FICHA 20 in several cases point to.
const char *kCarryOverDotation =
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO) VALUES (20, 1, 'S', '0101', "
    "'32110101')";
// Dated 10 February 2014, so it falls inside the period of a month "02" run.
const char *kFebruaryCommitment = "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES "
                                  "(1, 1, '00001', '2014-02-10', 100)";
// A payment order dated in February with no RATEIO_PAGAMENTO rows; the cases show it raising the
// question of check 17.
const char *kUnapportionedOrder = "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, COMP, EMPRESA) "
                                  "VALUES (10, 4, '2014-02-20', 'S', 1)";

// One row-driven scenario for the whole generation run, checked through the stopping check, the
// texts shown and the reports handed over.
struct CheckCase
{
    const char *name;
    QStringList sql;
    const char *month;
    const char *entity;
    QList<int> answers; // scripted answers, in order (1 = Yes; a button's index; -1 = closed)
    int check;          // the check that stops the run; 0: none does
    QStringList shown;  // the messages before the end of run; a text ending in "..." is a start
    // Report titles expected at the sink, in the order they are handed over.
    QStringList reports;
    // The same queued answer can end differently by policy. Under Ask, answer 1 stops at check 17,
    // while under Continue the run goes on. Under Ask a closed dialog (-1) goes on, while under
    // Stop it stops at 17.
    QuestionPolicy policy = QuestionPolicy::Ask;
};

QList<CheckCase> checkCases()
{
    // Several cases sit on either side of a boundary. Script 7210 stops at check 7 while 7211
    // passes. The January duplicate unit stops at check 8 when answered 1, but answered 0 it goes
    // on to check 12, which repeats the message and both reports. A journal ending 15 March passes
    // a March run and stops an April one at check 21.
    return {
        {"NROSCRIPT 7210",
         {"UPDATE VERSAO SET NROSCRIPT = 7210"},
         "02",
         "1",
         {},
         7,
         {"O TABDEF está desatualizado, faça a Atualização Antes de Continuar!\rVersão mínima é "
          "a 7211!"},
         {}},
        {"NROSCRIPT 7211", {"UPDATE VERSAO SET NROSCRIPT = 7211"}, "02", "1", {}, 0, {}, {}},
        {"no version row", {"DELETE FROM VERSAO"}, "02", "1", {}, 7, {"O TABDEF está..."}, {}},
        {"January: unit under two entities, stop",
         {kSecondUnitOwner},
         "01",
         "1",
         {1},
         8,
         {kDupUnits,
          "Foi Encontrado Problemas com as Unidades Orçamentárias!, Deseja Interromper a "
          "Exportação?"},
         {kDupReport, kDupList}},
        {"January: unit under two entities, go on",
         {kSecondUnitOwner},
         "01",
         "1",
         {0},
         12,
         {kDupUnits, "Foi Encontrado Problemas com as Unidades Orçamentárias!...", kDupUnits},
         {kDupReport, kDupList, kDupReport, kDupList}},
        {"February: unit under two entities",
         {kSecondUnitOwner},
         "02",
         "1",
         {},
         12,
         {kDupUnits},
         {kDupReport, kDupList}},
        {"carried-over unit gone",
         {kCarryOverDotation,
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODLO_ANT, ANO_RESTO) VALUES "
          "(20, 20, '00077', '2013-05-10', 500, '0999', 2013)"},
         "02",
         "1",
         {},
         0,
         {},
         {"RELAÇÃO DE PROBLEMAS ENCONTRADOS"}},
        {"category without court code",
         {"INSERT INTO TABCATEC (CATEC, NOME) VALUES ('339030', 'MATERIAL')",
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEC) VALUES (1, 1, '00001', "
          "'2014-01-15', 100, '339030')"},
         "02",
         "1",
         {1},
         15,
         {"Para essa versão do Sagres é extramente recomendável ..."},
         {}},
        {"two authorizers",
         {"INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (2, 1, '0101', "
          "'2014-01-02')",
          kFebruaryCommitment},
         "02",
         "1",
         {},
         16,
         {"Existem mais de um Ordenador de Despesa para a(s) Unidade(s) listadas abaixo:\r\n\r\n"
          "[0101] \r\n\r\nCorrija nesse módulo em \"Cadastro\" >\"Ordenadores por Unidade "
          "Orçamentária\"\r\n\r\nOperação será cancelada!"},
         {}},
        {"order not apportioned: will do",
         {kUnapportionedOrder},
         "02",
         "1",
         {0},
         17,
         {"Foram encontrados alguns pagamentos sem especificação do empenho!" + kApportion + "!"},
         {}},
        {"order not apportioned: already done",
         {kUnapportionedOrder},
         "02",
         "1",
         {1},
         17,
         {"Foram encontrados alguns pagamentos...",
          "Se o Rateio já foi efetuado. Então verifique um possível problema com a ORDEM DE "
          "PAGAMENTO N.4 ENTIDADE:1!"},
         {}},
        {"order not apportioned: dialog closed",
         {kUnapportionedOrder},
         "02",
         "1",
         {-1},
         0,
         {"Foram encontrados alguns pagamentos..."},
         {}},
        {"order not apportioned: --answers continue",
         {kUnapportionedOrder},
         "02",
         "1",
         {1},
         0,
         {"Foram encontrados alguns pagamentos..."},
         {},
         QuestionPolicy::Continue},
        {"order not apportioned: --answers stop",
         {kUnapportionedOrder},
         "02",
         "1",
         {-1},
         17,
         {"Foram encontrados alguns pagamentos..."},
         {},
         QuestionPolicy::Stop},
        {"apportionment differs from payment",
         {kFebruaryCommitment,
          "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, VAPAG, DTPAG) VALUES (1, 1, "
          "'2014-02-10', 100, 90, '2014-02-20')",
          "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, DTLAN, ITEM, VALOR, "
          "CHEQN, EMPRESA) VALUES (1, 10, 1, '00001', 1, '2014-02-20', '1', 100, '123', 1)"},
         "02",
         "1",
         {1},
         18,
         {"Foram encontrados alguns Empenhos com problemas no rateio de pagamento!" + kApportion +
              "!",
          "Se o Rateio já foi efetuado. Então verifique um possível problema com o empenho "
          "N.00001!"},
         {}},
        {"two cheques in one parcel",
         {kFebruaryCommitment,
          "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, VAPAG, DTPAG) VALUES (1, 1, "
          "'2014-02-10', 100, 100, '2014-02-20')",
          "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, DTLAN, ITEM, VALOR, "
          "CHEQN, EMPRESA) VALUES (1, 10, 1, '00001', 1, '2014-02-20', '1', 60, '123', 1)",
          "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, DTLAN, ITEM, VALOR, "
          "CHEQN, EMPRESA) VALUES (2, 10, 1, '00001', 1, '2014-02-20', '1', 40, '124', 1)"},
         "02",
         "1",
         {1},
         20,
         {"Reveja os pagamentos efetuado com vários cheque ou várias \rcontas numa mesma ordem de "
          "pagamento. Faça uma parcela para \rcada cheque e/ou conta individualmente.\r\rA seguir "
          "será demostrado um relatório com as Ordens de pagamentos que \restão nessa situação",
          "Deseja interromper a exportação dos Arquivos ?"},
         {"Relação de Ordens de Pagamentos com mais de um CHEQUE cadastrado"}},
        {"journal up to 15 March, March run",
         {"UPDATE CONDIA_TCE SET DATAE = '2014-03-15'"},
         "03",
         "1",
         {},
         0,
         {},
         {}},
        {"journal up to 15 March, April run",
         {"UPDATE CONDIA_TCE SET DATAE = '2014-03-15'"},
         "04",
         "1",
         {},
         21,
         {"A data final informada para geração dos arquivos é maior que a ultima data encontrada "
          "nos\rlançamentos do Diário [ZOLT], esses arquivos só poderão ser gerados no período "
          "informado após\refetuar os lançamentos de rotina para o mesmo período!"},
         {}},
        {"empty journal", {"DELETE FROM CONDIA_TCE"}, "02", "1", {}, 21, {"A data final..."}, {}},
        {"payable dated this year",
         {kCarryOverDotation,
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODLO_ANT, ANO_RESTO) VALUES "
          "(20, 20, '00077', '2014-01-05', 500, '0101', 2013)"},
         "02",
         "1",
         {1},
         22,
         {"Existem Restos à Pagar com Data do Empenho Dentro do Exercício Atual!...",
          "Foi Encontrado Problemas nos Restos à Pagar!, Deseja Interromper a Exportação?"},
         {"RELAÇÃO DE RESTOS A PAGAR COM DATA DE EMPENHO IGUAL A DATA DO EXERCÍCIO"}},
        {"no entity related to a managing unit",
         {"UPDATE TABEMPRESA SET CODAUDESP = 0"},
         "02",
         "3",
         {},
         23,
         {"Nenhuma Entidade foi Relacionada com os Códigos do SAGRES \r\r\nPara Corrigir Acesse o "
          "Menu \"Relacionamentos\" item \"Relacionamento das Entidades (UG./UO.)\""},
         {}},
        {"no entity related to a budget unit",
         {"UPDATE TABEMPRESA SET CODLO_TCE = NULL"},
         "02",
         "1",
         {},
         23,
         {"Nenhuma Entidade foi Relacionada com as Unidades Orçamentárias do ZOLT \r\r\nPara "
          "Corrigir Acesse o Menu \"Relacionamentos\" item \"Relacionamento das Entidades "
          "(UG./UO.)\""},
         {}},
        {"revenue above expense of a source, answered No",
         {"INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, DEBIT, CREDI, IE, UG, "
          "FONGRUPO) VALUES (2, 2, '2014-01-01', '521110000', 1000, 0, 2, 1, '01')",
          "INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, DEBIT, CREDI, IE, UG, "
          "FONGRUPO) VALUES (3, 3, '2014-01-01', '522110000', 900, 0, 2, 1, '01')"},
         "02",
         "1",
         {0},
         24,
         {kGoOn},
         {"RELATORIO DE ERROS - EXPORTAÇÃO SAGRES"}},
        {"chamber is not held to the source balance",
         {"INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, DEBIT, CREDI, IE, UG, "
          "FONGRUPO) VALUES (2, 2, '2014-01-01', '521110000', 1000, 0, 2, 1, '01')",
          // the chamber's own cash account, of the standard class
          "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSPI) VALUES ('3', 3, '31110101', '1')"},
         "02",
         "3",
         {0},
         0,
         {},
         {}},
        {"December before the closing",
         {"UPDATE CONDIA_TCE SET IE = 5"},
         "12",
         "1",
         {},
         25,
         {"Efetue a Finalização do Diário antes de efetuar o envio do mês de dezembro!"},
         {}},
        {"routine entry without identification",
         {"INSERT INTO CONDIA_TCE (SEQUENCIA, DATAE, BALCO, DEBIT, CREDI, IE, UG) VALUES (2, "
          "'2014-02-10', '111110100', 10, 0, 5, 1)"},
         "02",
         "1",
         {},
         26,
         {"Existem Lançamentos de Rotina sem Identificação para o SAGRES, para Corrigir...\r\n"
          "Efetue Novamente os Lançamentos de Rotina no Módulo Diário/Razão para o Perído!\r\n\r\n"
          "Se o Problema Persistir Entre em Contato com o Suporte"},
         {}},
        {"routine entry of the year is not a closing entry",
         {"INSERT INTO CONDIA_TCE (SEQUENCIA, DATAE, BALCO, DEBIT, CREDI, IE, UG) VALUES (2, "
          "'2014-12-31', '111110100', 10, 0, 5, 1)"},
         "13",
         "1",
         {},
         0,
         {},
         {}},
        {"function differs from the budget, answered No",
         {"UPDATE DESORC SET FUNCAO = '04'"},
         "02",
         "1",
         {0},
         27,
         {kGoOn},
         {"INCONSISTÊNCIA NAS CARACTERISTICAS DA FICHA"}},
        {"dotation differs from the budget, answered Yes",
         {"UPDATE DESORC SET DOTAC = 900"},
         "02",
         "1",
         {1},
         0,
         {kGoOn},
         {"INCONSISTÊNCIA NAS CARACTERISTICAS DA FICHA"}},
        {"dotation not in the budget",
         {"DELETE FROM DESORC"},
         "02",
         "1",
         {0},
         27,
         {kGoOn},
         {"INCONSISTÊNCIA NAS CARACTERISTICAS DA FICHA"}},
        {"revenue not related",
         {"INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112020000', 'IPTU')",
          "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE) VALUES (1, '1112020000', "
          "'N', 1, '1.1.1.2.02')"},
         "02",
         "1",
         {1},
         28,
         {"Foram Encontrados Erros no Relacionamento da Receita!\r\nDeseja Interromper a "
          "Exportação?"},
         {}},
    };
}

// One database serves every test. Per-test state (work folder, environment, inputs, prompter, sink
// and log) comes from SetUp, which the looping tests also call again by hand before each case.
class PreGenerationChecksTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Created once for the whole suite, which is why every case rolls its rows back rather
        // than leaving them for the next test.
        s_suite = test::CreatedDatabase::forSuite(
            QStringLiteral("checks.fdb"), data::SchemaScripts::suite(), test::generationFixture());
    }
    // Releases the shared database after the last test of the suite.
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        // Fills env and inputs for this test's work folder against the shared database.
        test::prepareGenerationRun(m_work.path(), s_suite->db(), env, inputs);
        // Built after prepareGenerationRun because it reads env.exerciseYear.
        env.PCASP_OBJ = std::make_shared<test::PiauiEngineStub>(env.exerciseYear);
    }

    QString folder_(const char *name) const { return m_work.filePath(QString::fromLatin1(name)); }

    // Runs with the rows of sql in place; they are rolled back afterwards.
    GenerationResult generateWith(const QStringList &sql)
    {
        QSqlDatabase db = s_suite->db();
        // The statements, the run and its queries all go through this one transaction, so the
        // rollback below undoes every row a case added.
        EXPECT_TRUE(db.transaction());
        GenerationResult result;
        try {
            for (const QString &statement : sql)
                SuiteLookup(db).execute(statement);
            // Constructed only after the statements, so the run's checks see the case's rows.
            GenerationRun run(env, prompter, monitor);
            run.setReportSink(&sink);
            result = run.run(inputs);
            // Copied out while the run still exists, so tests can inspect the error log after
            // generateWith returns.
            log = run.errorLog();
        } catch (...) {
            // A throwing statement or run still rolls back before rethrowing, so a broken case
            // cannot leave rows behind for the next one.
            db.rollback();
            throw;
        }
        // Rolled back on success too, so each case starts again from the suite's fixture rows.
        db.rollback();
        return result;
    }

    static std::unique_ptr<test::CreatedDatabase> s_suite;
    test::TempDir m_work;
    GenerationEnvironment env;
    GenerationInputs inputs;
    shell::ScriptedPrompter prompter;
    QuietMonitor monitor;
    RecordingSink sink;
    // Holds the error log of the latest generateWith call.
    ErrorLog log;
};

std::unique_ptr<test::CreatedDatabase> PreGenerationChecksTest::s_suite;

// An expected text ending in exactly three dots is a prefix: "O TABDEF está..." matches any
// message starting "O TABDEF está". A text ending in four or more dots is compared whole.
bool matches(const QString &shown, const QString &expected)
{
    if (expected.endsWith(QStringLiteral("...")) && !expected.endsWith(QStringLiteral("....")))
        return shown.startsWith(expected.chopped(3));
    return shown == expected;
}

} // namespace

// Each check: the rows that trip it, what it says, whether the run stops there, the reports.
TEST_F(PreGenerationChecksTest, EachCheckTripsOnItsRows)
{
    for (const CheckCase &c : checkCases()) {
        SCOPED_TRACE(c.name);
        // The fixture object is reused for every case, so SetUp runs again here to prepare env and
        // inputs afresh for this case.
        SetUp();
        // A new prompter drops the answers and texts left over from the previous case, and the
        // sink is emptied for the same reason.
        prompter = shell::ScriptedPrompter();
        sink.documents.clear();
        inputs.month = QString::fromLatin1(c.month);
        inputs.entity = QString::fromLatin1(c.entity);
        // Set on the inputs because the run reads the policy there, while the queued answers below
        // feed the prompter in order.
        inputs.answers = c.policy;
        for (int answer : c.answers)
            prompter.queueAnswer(answer);
        const GenerationResult result = generateWith(c.sql);

        // The failure message is streamed so that an unexpected stop explains itself.
        EXPECT_EQ(result.stoppedAtCheck, c.check) << result.failureMessage.toStdString();
        EXPECT_NE(result.status, Status::Failure) << result.failureMessage.toStdString();
        // A nonzero check must end as StoppedByCheck, and zero must not.
        EXPECT_EQ(result.status == Status::StoppedByCheck, c.check != 0);
        QStringList texts = prompter.texts();
        // An empty list means not even the closing message appeared, and removeLast would then
        // have nothing to drop.
        ASSERT_FALSE(texts.isEmpty());
        texts.removeLast(); // the end of run
        // The counts must agree before the pairwise loop, or extra or missing messages would go
        // unnoticed.
        ASSERT_EQ(texts.size(), c.shown.size()) << texts.join(" | ").toStdString();
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(matches(texts[i], c.shown[i]))
                << texts[i].toStdString() << "\n  expected: " << c.shown[i].toStdString();
        // Compares the order and the count of the reports, so a check that reports twice is
        // caught.
        EXPECT_EQ(sink.titles(), c.reports);
    }
}

// The dialog of checks 17 and 18 has its title and its two buttons; the stop box of check 17 (a)
// and the question of check 28 their own icons.
TEST_F(PreGenerationChecksTest, DialogsAndIconsOfTheChecks)
{
    inputs.month = QStringLiteral("02");
    // Closing the dialog (-1) lets the run go on under the default Ask policy, so the first thing
    // shown is the check 17 choice.
    prompter.queueAnswer(-1);
    generateWith({kUnapportionedOrder});
    ASSERT_GE(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].kind, shell::ScriptedPrompter::Shown::Choice);
    EXPECT_EQ(prompter.shown()[0].title, "DIARIO TCE");
    // Button 0 is the "will do" answer and button 1 the "already done" one, matching the answers 0
    // and 1 the check 17 cases queue.
    EXPECT_EQ(PaymentChecks::journalDialogButtons(),
              QStringList({"&Vou efetuar!", "&Já efetuei!"}));

    // Clears what the first run showed and recorded before the second run.
    prompter.clear();
    // Answer 1 to check 28's question stops the run, as in the "revenue not related" case.
    prompter.queueAnswer(1);
    const GenerationResult result =
        generateWith({"INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112020000', 'IPTU')",
                      "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE) VALUES (1, "
                      "'1112020000', 'N', 1, '1.1.1.2.02')"});
    // The question and the end-of-run message.
    ASSERT_EQ(prompter.shown().size(), 2);
    EXPECT_EQ(prompter.shown()[0].icon, MessageIcon::Error);
    // The logged relationship errors are what the end of run reports.
    EXPECT_EQ(result.endMessage, GenerationResult::EndMessage::WithErrors);
    // Exactly one revenue relationship error was logged, and the fields below identify it by the
    // court code written into RECDIS.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries().front().TIPO, "RELACIONAMENTO RECEITA");
    EXPECT_EQ(log.entries().front().ID, "1.1.1.2.02");
    EXPECT_EQ(log.entries().front().ERRO, QStringLiteral("RECEITA NÃO ENCONTRA OU INEXISTENTE"));

    // Without the court's revenue file the relationship is not checked at all.
    QFile::remove(QDir(env.courtTablesFolder).filePath("TCEPI_RECEITAORC_2015.XML"));
    prompter.clear();
    const GenerationResult skipped =
        generateWith({"INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112020000', 'IPTU')",
                      "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE) VALUES (1, "
                      "'1112020000', 'N', 1, '1.1.1.2.02')"});
    // With the relationship unchecked, the same rows leave the run successful, and the success
    // line is the only text shown.
    EXPECT_EQ(skipped.status, Status::GeneratedCorrectly);
    EXPECT_EQ(prompter.texts(), QStringList{"Arquivos Gerados Com Sucesso!"});
}

// The reports carry the client header and the offending records, and are meant for the month's
// folder of the run.
TEST_F(PreGenerationChecksTest, ReportsShowTheOffendingRecords)
{
    inputs.month = QStringLiteral("02");
    // The CADCLI update fills the report header. The other rows trip the carried-over unit report
    // and the function inconsistency report, in that order.
    generateWith({"UPDATE CADCLI SET CLNT1 = 'PREFEITURA DE TESTE', CGC = '12.345.678/0001-95'",
                  kCarryOverDotation,
                  "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODLO_ANT, ANO_RESTO) "
                  "VALUES (20, 20, '00077', '2013-05-10', 500, '0999', 2013)",
                  "UPDATE DESORC SET FUNCAO = '04'"});
    ASSERT_EQ(sink.titles(), QStringList({"RELAÇÃO DE PROBLEMAS ENCONTRADOS",
                                          "INCONSISTÊNCIA NAS CARACTERISTICAS DA FICHA"}));
    const report::ReportHeader &header = sink.documents[0].header;
    EXPECT_EQ(header.clientName, "PREFEITURA DE TESTE");
    EXPECT_TRUE(header.lines.contains(QStringLiteral("Exercício: 2014")));
    EXPECT_TRUE(header.lines.contains("CNPJ: 12.345.678/0001-95"));
    // Payable 00077 is reported because its old unit 0999 does not exist in the current year.
    EXPECT_EQ(sink.text(0),
              QStringLiteral("TIPO: EMPENHO|CHAVE: 00077|VALOR: 0999|ERRO: CÓDIGO DA UNIDADE "
                             "ORÇAMENTÁRIA INEXISTENTE NO EXERCÍCIO ATUAL|SOLUÇÃO: ALTERE O "
                             "EMPENHO DE RESTOS A PAGAR INFORMANDO UMA UNIDADE EXISTENTE"));
    // Only the end is compared, where the field FUNCAO shows an empty execution value against the
    // budget's 04.
    EXPECT_TRUE(
        sink.text(1).endsWith(QStringLiteral("1|1|FUNCAO|FUNCAO EXECUÇÃO: |FUNCAO ORÇAMENTO: 04")))
        << sink.text(1).toStdString();
    // A month "02" run targets folder "2" under basePath, the month number without its leading
    // zero.
    EXPECT_EQ(QDir(sink.folder), QDir(QDir(inputs.basePath).filePath("2")));
}

// Every report of the checks, with the widest amount a NUMERIC(15,2) column holds in every money
// cell, printed to PDF and read back: each amount whole (never cut with "…" or clipped), and each
// labelled value present (not covered by a long label).
TEST_F(PreGenerationChecksTest, EveryReportPrintsEveryAmountWhole)
{
    // The PDF text is read back with pdftotext, so the test cannot run without it.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is missing: run "
                                         "scripts/setup.sh --test";
    QList<report::ReportDocument> documents;
    // Only cases that hand over reports are run again, and every report is collected before any of
    // them is printed.
    for (const CheckCase &c : checkCases()) {
        if (c.reports.isEmpty())
            continue;
        SetUp();
        prompter = shell::ScriptedPrompter();
        sink.documents.clear();
        inputs.month = QString::fromLatin1(c.month);
        inputs.entity = QString::fromLatin1(c.entity);
        inputs.answers = c.policy;
        for (int answer : c.answers)
            prompter.queueAnswer(answer);
        generateWith(c.sql);
        documents += sink.documents;
    }
    ASSERT_FALSE(documents.isEmpty());
    // Fifteen nines with a minus sign: as many digits as NUMERIC(15,2) holds, plus the width of
    // the sign.
    const qint64 widest = -999999999999999;
    // Formatted by the same routine the reports use, so the expected text follows its grouping and
    // decimal marks.
    const QString widestText = report::ReportDocument::formatAmount(widest);
    const report::FontTextMeasure measure;
    int amountReports = 0;
    for (int i = 0; i < documents.size(); ++i) {
        report::ReportDocument &document = documents[i];
        SCOPED_TRACE(document.header.title.toStdString());
        int amounts = 0;
        QStringList values;
        for (report::ReportRow &row : document.rows)
            for (report::ReportLine &line : row.lines)
                for (report::ReportCell &cell : line.cells) {
                    // The amount is replaced but the label, span and boldness stay, so the layout
                    // gives the cell the same room it would give the real value.
                    if (cell.amount) {
                        report::ReportCell wide = report::ReportCell::money(widest);
                        wide.label = cell.label;
                        wide.span = cell.span;
                        wide.bold = cell.bold;
                        cell = wide;
                        ++amounts;
                    } else if (!cell.label.isEmpty() && !cell.text.trimmed().isEmpty()) {
                        values << cell.text.trimmed();
                    }
                }
        // Counts reports with at least one amount, for the closing check that some amount was
        // actually exercised.
        amountReports += amounts > 0 ? 1 : 0;
        const QString path = m_work.filePath(QStringLiteral("relatorio%1.pdf").arg(i));
        // The same layout and PDF writer the reports go through, measured with real fonts.
        report::ReportRenderer::writePdf(report::ReportLayouter(measure).layout(document), path,
                                         document.header.title);
        QProcess reader;
        reader.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // Waits at most 30 seconds for pdftotext to finish.
        ASSERT_TRUE(reader.waitForFinished(30000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        ASSERT_FALSE(text.trimmed().isEmpty());
        // U+2026 is the ellipsis a shortened text would show, so any occurrence means something
        // was cut.
        EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
        // At least one occurrence per replaced amount; another cell could print the same text, so
        // equality is not required.
        EXPECT_GE(text.count(widestText), amounts) << text.toStdString();
        for (const QString &value : std::as_const(values))
            EXPECT_TRUE(text.contains(value)) << value.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_GT(amountReports, 0);
}

// A statement that fails inside a check ends the run as a failure, never as a success.
TEST_F(PreGenerationChecksTest, QueryErrorEndsTheRunAsAFailure)
{
    inputs.month = QStringLiteral("02");
    // Dropping the column makes the query reading NROSCRIPT fail, and the DDL runs in the same
    // rolled-back transaction as any other statement.
    const GenerationResult result = generateWith({"ALTER TABLE VERSAO DROP NROSCRIPT"});
    EXPECT_EQ(result.status, Status::Failure);
    // The failure message names the table whose statement failed.
    EXPECT_TRUE(result.failureMessage.contains("VERSAO")) << result.failureMessage.toStdString();
    // The failure is the caller's to show; no end line suggests anything about output.
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join('|').toStdString();
}

// Checks 29 and 30 come after the January stamping of the registers, which commits; they are
// driven here on their own, over rows that are rolled back.
TEST_F(PreGenerationChecksTest, JanuaryOpeningEntriesAgainstTheRegisters)
{
    // Each case gives the check to run directly, whether it must stop, and the one text it shows
    // (null when it shows none).
    struct Case
    {
        const char *name;
        QStringList sql;
        const char *month;
        int check;
        bool stops;
        const char *text;
    };
    // The register's bank account 12345 of entity 1. The opening entries below match it through
    // account 00000001234 with check digit 5, while 00000009999 has no match.
    const QString bank =
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, BALCO, CLASSPI) VALUES ('12345', 1, "
        "'1', '0123', '11111901', '2')";
    // The four placeholders are bank, agency, account and type. The type goes in as raw SQL, so it
    // is either a quoted value or NULL.
    const QString opening =
        "INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, DEBIT, CREDI, IE, UG, BANCO, "
        "AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO) VALUES (2, 2, '2014-01-01', '111110100', 10, "
        "0, 1, 1, '%1', '%2', '%3', '5', %4)";
    // An opening payable of year 2013 with number 00077, whose unit is the placeholder.
    const QString payable =
        "INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, DEBIT, CREDI, IE, UG, CODLO, "
        "ANO_DOC, NDOC) VALUES (3, 3, '2014-01-01', '532110000', 0, 10, 1, 1, '%1', 2013, '00077')";
    // The commitment that the payable entry is matched against, under unit 0101.
    const QString carried =
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODLO_ANT, ANO_RESTO) VALUES (20, "
        "20, '00077', '2013-05-10', 500, '0101', 2013)";
    const char *types = "Foi Encontrado Diferenças entre os Tipos de Contas Bancárias na Execução "
                        "com o Diário!\r\n\r\nAcesse nesse módulo em \"Utilitários SAGRES\"\r\n"
                        "\"Acertar Tipos de Contas Bancárias na Apertura do Diário\"\r\n\r\npara "
                        "ver mais detalhes!";
    const char *units = "Foi Encontrado Diferença entre Unidades Orçamentárias de RP na Execução "
                        "com o Diário!\r\n\r\nAcesse nesse módulo em \"Utilitários SAGRES\"\r\n"
                        "\"Acertar Unidades Orçamentárias dos Restos na Apertura do Diário\"\r\n"
                        "\r\npara ver mais detalhes!";
    // For check 29, a NULL type counts as 1 and so still differs from the register's 2, while an
    // unknown account and a February run both pass. For check 30, a payable stops the run when
    // commitment 00077 is missing or sits under another unit.
    const Case cases[] = {
        {"type differs",
         {bank, opening.arg("001", "000123", "00000001234", "'1'")},
         "01",
         29,
         true,
         types},
        {"type null is 1, register says 2",
         {bank, opening.arg("001", "000123", "00000001234", "NULL")},
         "01",
         29,
         true,
         types},
        {"types alike",
         {bank, opening.arg("001", "000123", "00000001234", "'2'")},
         "01",
         29,
         false,
         nullptr},
        {"account not in the register",
         {bank, opening.arg("001", "000123", "00000009999", "'1'")},
         "01",
         29,
         false,
         nullptr},
        {"not January",
         {bank, opening.arg("001", "000123", "00000001234", "'1'")},
         "02",
         29,
         false,
         nullptr},
        {"payable without its commitment", {payable.arg("0101")}, "01", 30, true, units},
        {"payable under another unit",
         {kCarryOverDotation, carried, payable.arg("0202")},
         "01",
         30,
         true,
         units},
        {"payable with its unit",
         {kCarryOverDotation, carried, payable.arg("0101")},
         "01",
         30,
         false,
         nullptr},
    };
    // No GenerationRun is involved here, so no end-of-run message appears and the texts are
    // compared whole.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompter = shell::ScriptedPrompter();
        QSqlDatabase db = s_suite->db();
        ASSERT_TRUE(db.transaction());
        SuiteLookup lookup(db);
        for (const QString &statement : c.sql)
            lookup.execute(statement);
        RunContext run;
        run.exerciseYear = QStringLiteral("2014");
        // The month is valid in every case, so the optional period is dereferenced without a
        // check.
        run.period = *Period::fromText(QString::fromLatin1(c.month), run.yearNumber());
        // Set as well because the check context reads its inputs, not only the run.
        inputs.month = QString::fromLatin1(c.month);
        CourtTables tables;
        CheckContext context{inputs, env, run, lookup, prompter, log, tables, &sink};
        // Runs the single check numbered c.check against the context's lookup, prompter and sink.
        const CheckVerdict verdict = PreGenerationChecks(context).run(c.check);
        // Rolled back before the expectations, so the rows are gone whatever the verdict.
        db.rollback();
        EXPECT_EQ(verdict.kind == CheckVerdict::Stop, c.stops);
        EXPECT_EQ(prompter.texts(),
                  c.text ? QStringList{QString::fromUtf8(c.text)} : QStringList());
    }
}

// The two routines compare lists; the corrections of the opening entries rely on the same
// comparison.
TEST(OpeningComparisonTest, BankAccountsMatchByEntityBankAgencyAndAccount)
{
    using V = VerificaContas;
    // Register values are normalized on the way in. Bank "1" becomes "001", and agency "0123-4"
    // drops its digit after the dash and pads to "000123". Account "1234-5" keeps every digit and
    // pads to twelve, giving "000000012345".
    const QList<V::Account> accounts = {V::fromRegister(1, "1", "0123-4", "1234-5", "2"),
                                        V::fromRegister(1, "1", "0123-4", "1234-5", "3"),
                                        V::fromRegister(2, "104", "77", "9-0", "1 ")};
    EXPECT_EQ(accounts[0].BANCO, "001");
    EXPECT_EQ(accounts[0].AGENCIA, "000123");
    EXPECT_EQ(accounts[0].CONTA, "000000012345");
    // Journal accounts are built already normalized, with the UG followed by bank, agency, account
    // and type.
    const auto journal = [](int ug, const char *bank, const char *agency, const char *account,
                            const char *type) {
        return V::JournalAccount{ug, bank, agency, account, type};
    };
    // The first register row of a key decides; trailing blanks of a type do not count; a journal
    // account the register does not know is left alone.
    EXPECT_TRUE(V::differences(accounts, {journal(1, "001", "000123", "000000012345", "2"),
                                          journal(2, "104", "000077", "000000000090", "1"),
                                          journal(3, "001", "000123", "000000012345", "9")})
                    .isEmpty());
    // Types 1 against the register's 2, and 2 against "1 ", give two differences in journal order.
    const auto found = V::differences(accounts, {journal(1, "001", "000123", "000000012345", "1"),
                                                 journal(2, "104", "000077", "000000000090", "2")});
    ASSERT_EQ(found.size(), 2);
    // Each difference carries the register account and the journal account, and TIPO here is the
    // register's value.
    EXPECT_EQ(found[0].account.TIPO, "2");
    EXPECT_EQ(found[1].journal.UG, 2);
}

TEST(OpeningComparisonTest, PayablesMatchByEntityYearNumberAndUnit)
{
    using V = VerificaRP;
    // Fields in order are entity, unit, year and number, as the names of the missing entries below
    // show.
    const QList<V::Commitment> commitments = {{1, "0101", 2013, "00077"}, {2, "0202", 2012, "5"}};
    EXPECT_TRUE(
        V::unmatched(commitments, {{1, "0101", 2013, "00077"}, {2, "0202", 2012, "5"}}).isEmpty());
    const QList<V::OpeningEntry> entries = {{1, "0101", 2012, "00077"}, // another year
                                            {2, "0101", 2012, "5"},     // another unit
                                            {1, "0101", 2013, "00077"},
                                            {3, "0101", 2013, "00077"}}; // another entity
    // Returns the opening entries with no commitment equal in all four fields, in entry order:
    // three of the four entries differ in year, unit or entity.
    const auto missing = V::unmatched(commitments, entries);
    ASSERT_EQ(missing.size(), 3);
    EXPECT_EQ(missing[0].ANO_DOC, 2012);
    EXPECT_EQ(missing[1].CODLO, "0101");
    EXPECT_EQ(missing[2].UG, 3);
}
