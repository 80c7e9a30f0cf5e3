/*
 * Drives whole GenerationRun runs against a suite database that is created once per suite from the
 * generation fixture. Each test gets fresh work folders, a scripted prompter and a monitor that
 * can press cancel either when a chosen layout starts or on the first poll. A run passes numbered
 * checks, writes the month folder's documents and fills a status list. The tests then read the
 * result's status and stop check, the prompter's messages, the status lines, the files left in the
 * month folder and the suite's registers. Subclasses reuse the fixture for January runs and for a
 * suite with one table dropped.
 */
#include "sagres/GenerationRun.h"

#include "PiauiEngineStub.h"
#include "sagres/EntityScope.h"
#include "sagres/GenerationFixture.h"
#include "sagres/GenerationParameters.h"
#include "sagres/RunMonitor.h"
#include "sagres/SuiteLookup.h"
#include "shell/ScriptedPrompter.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::sagres;
using Status = GenerationResult::Status;
using shell::MessageIcon;

namespace {

// Presses "Cancelar" at a chosen moment and counts what the run reported.
struct Monitor : RunMonitor
{
    // Set by generate before each run, so the callbacks cancel the run that is being monitored.
    GenerationRun *run = nullptr;
    QString cancelAtTitle;          // the layout whose start presses "Cancelar"
    bool cancelOnFirstPoll = false; // "Cancelar" pressed before any document is built
    // Stays -1 until runStarted reports how many layouts the run will build.
    int layouts = -1;
    int logResets = 0;
    bool ended = false;

    void errorLogReset() override { ++logResets; }

    void runStarted(int count) override { layouts = count; }
    void runEnded() override { ended = true; }
    // Cancel is pressed from inside the run's own callback, at the start of the layout whose title
    // matches.
    void layoutTitle(const QString &title) override
    {
        if (title == cancelAtTitle)
            run->cancel();
    }
    void processEvents() override
    {
        // Fires once: the flag is cleared before cancelling, so later polls in the same run do not
        // cancel again.
        if (cancelOnFirstPoll) {
            cancelOnFirstPoll = false;
            run->cancel();
        }
    }
};

// One suite database per test suite; every run gets fresh folders, prompter and monitor.
class GenerationRunTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_suite = test::CreatedDatabase::forSuite(
            QStringLiteral("suite.fdb"), data::SchemaScripts::suite(), test::generationFixture());
    }
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override
    {
        // The target is checked first; everything after it uses s_suite->db().
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        test::prepareGenerationRun(m_work.path(), s_suite->db(), env, inputs);
        // The run's engine is the test stub, built for the same exercise year.
        env.PCASP_OBJ = std::make_shared<test::PiauiEngineStub>(env.exerciseYear);
        env.namespaceBase = QStringLiteral("http://court.test");
        // A diagnostics folder is set, so design-time runs have a place for the trace the January
        // test reads.
        env.diagnosticsFolder = folder_("program/DIAG");
        // February by default: the fixture inserts exactly one programme in February, which gives
        // a small run that is not empty.
        inputs.month = QStringLiteral("02");
        inputs.entityName = QStringLiteral("PREFEITURA MUNICIPAL");
    }

    QString folder_(const char *name) const { return m_work.filePath(QString::fromLatin1(name)); }
    QString monthFolder(const char *month) const
    {
        return QDir(folder_("out")).filePath(QString::fromLatin1(month));
    }
    QStringList filesIn(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

    GenerationResult generate()
    {
        // Each call builds a new run, and monitor.run must point at it before run() so that
        // cancels reach it.
        m_run = std::make_unique<GenerationRun>(env, prompter, monitor);
        monitor.run = m_run.get();
        finishedAt.clear();
        // Each time the status list reports a complete document, the current number of status
        // lines is recorded, so finishedAt marks where each finished document's lines end.
        m_run->statusList().setDocumentListener(
            [this] { finishedAt << int(m_run->statusList().lines().size()); });
        return m_run->run(inputs);
    }
    GenerationRun &lastRun() { return *m_run; }
    QList<int> finishedAt; // the status lines there were at each document found complete

    // The accounts, decrees, reconciliation, suppliers, agents and terms of a month in which
    // none of them changed.
    static QStringList nothingOfTheRegisters()
    {
        // Every line ends with an empty record count, meaning the register had nothing to send
        // that month.
        return {"CadastroContaBancaria 3 ",
                "Decreto 3 ",
                "ConciliacaoBancaria 3 ",
                "Fornecedor 3 ",
                "AgentePolitico 3 ",
                "Ordenador 3 ",
                "Gestor 3 "};
    }

    // Status lines as "element icon records".
    QStringList statusLines()
    {
        // Lines are built with arg, so an empty record count leaves a trailing blank, as in
        // "Orcamento 3 ".
        QStringList lines;
        for (const StatusLine &line : m_run->statusList().lines())
            lines << QStringLiteral("%1 %2 %3")
                         .arg(line.element)
                         .arg(static_cast<int>(line.icon))
                         .arg(line.records);
        return lines;
    }

    static std::unique_ptr<test::CreatedDatabase> s_suite;
    test::TempDir m_work;
    GenerationEnvironment env;
    GenerationInputs inputs;
    shell::ScriptedPrompter prompter;
    Monitor monitor;
    std::unique_ptr<GenerationRun> m_run;
};

std::unique_ptr<test::CreatedDatabase> GenerationRunTest::s_suite;

} // namespace

namespace {

struct StopCase
{
    const char *name;
    // Changes the inputs or environment prepared by SetUp, so that one particular check stops the
    // run.
    std::function<void(GenerationInputs &, GenerationEnvironment &)> change;
    const char *sql; // run in a transaction that is rolled back after the run
    // The number of the check expected to stop the run, compared with result.stoppedAtCheck.
    int check;
    // The input field the window should focus after the stop.
    InputField focus;
    QString text; // exact, or the start of the text when startsWith
    QString title;
    bool startsWith = false;
};

const QString kAttention = QStringLiteral("Atenção");
const QString kStop = QStringLiteral("Lançamento interrompido!!!");

QList<StopCase> stopCases()
{
    using I = GenerationInputs;
    using E = GenerationEnvironment;
    // Builds a path inside the court tables folder prepared by SetUp.
    const auto td = [](E &e, const char *file) { return QDir(e.courtTablesFolder).filePath(file); };
    return {
        {"no month", [](I &i, E &) { i.month.clear(); }, nullptr, 2, InputField::Month,
         "Escolha o Mês de Referência !", kAttention},
        {"separator line", [](I &i, E &) { i.month = "=="; }, nullptr, 2, InputField::Month,
         "Escolha o Mês de Referência !", kAttention},
        {"chamber in month 13",
         [](I &i, E &) {
             // Entity 3 is the fixture's chamber, so month 13 is refused for it.
             i.month = "13";
             i.entity = "3";
         },
         nullptr, 3, InputField::Month,
         "Movimentação do Mês 13 e ou 14 Não é Necessária para Entidades do Tipo Câmara ! "
         "Conforme Nota Técnica nº 03/2015.",
         kAttention},
        {"year of two digits", [](I &, E &e) { e.exerciseYear = "14"; }, nullptr, 4,
         InputField::None, "O Exercício (14) não é Válido!", kAttention},
        {"no entity", [](I &i, E &) { i.entity = "  "; }, nullptr, 5, InputField::Entity,
         "Entidade Contábil, Não Pode Ficar Vázio!", kAttention},
        {"missing folder", [](I &i, E &) { i.basePath += "/nada"; }, nullptr, 6, InputField::Folder,
         "Caminho Onde Serão Salvos o Arquivos Não Existe ou Está Inacessível!", kAttention},
        {"empty accountant mask", [](I &i, E &) { i.cpfContador = "___.___.___-__"; }, nullptr, 9,
         InputField::Accountant,
         "Informe o CPF do Contador Responsável pela Geração dos Arquivos!!", kAttention},
        {"no manager", [](I &i, E &) { i.cpfGestor.clear(); }, nullptr, 10, InputField::Manager,
         "Informe o CPF do Gestor Responsável pela Geração dos Arquivos!!", kAttention},
        // Check digits of a repeated digit hold, but nobody answers by such a CPF.
        {"accountant of one repeated digit", [](I &i, E &) { i.cpfContador = "111.111.111-11"; },
         nullptr, 9, InputField::Accountant,
         "O CPF do Contador Responsável (111.111.111-11) não é válido: informe os 11 dígitos de "
         "um CPF com os dígitos verificadores corretos.",
         kAttention},
        {"manager of zeros", [](I &i, E &) { i.cpfGestor = "000.000.000-00"; }, nullptr, 10,
         InputField::Manager,
         "O CPF do Gestor Responsável (000.000.000-00) não é válido: informe os 11 dígitos de um "
         "CPF com os dígitos verificadores corretos.",
         kAttention},
        {"no political agent", [](I &, E &) {},
         "DELETE FROM TCEPI_GESTOR;DELETE FROM TCEPI_ORDENADOR;DELETE FROM TCEPI_AGENTEPOLITICO",
         13, InputField::None,
         "Não foi Encontrado Nenhum Agente Político Cadastro, Cadastre-os antes de Continuar!\r"
         "Acesse o Menu \"Cadastros Auxiliares\" > \"Cadastro de Agentes Políticos\"",
         kStop},
        {"no authorizer", [](I &, E &) {}, "DELETE FROM TCEPI_ORDENADOR", 13, InputField::None,
         "Não foi Encontrado Nenhum Ordenador de Despesa Cadastro, Cadastre-os antes de "
         "Continuar!\rAcesse o Menu \"Cadastros Auxiliares\" > \"Cadastro de Ordenadores de "
         "Despesas\"",
         kStop},
        {"no manager register", [](I &, E &) {}, "DELETE FROM TCEPI_GESTOR", 13, InputField::None,
         "Não foi Encontrado Nenhum Gestor Cadastro, Cadastre-os antes de Continuar!\rAcesse o "
         "Menu \"Cadastros Auxiliares\" > \"Cadastro de Gestores\"",
         kStop},
        {"court file missing",
         [td](I &, E &e) { QFile::remove(td(e, "TCEPI_SUBELEMDESP_2014.XML")); }, nullptr, 14,
         InputField::None,
         "Para essa versão do Sagres é necessário um arquivo de parâmetros que não foi "
         "encontrado!\rAtualize o sistema baixando o módulo: \"ZOLT - Auxiliares (Tabdef)\"",
         kStop},
        {"court file malformed",
         [td](I &, E &e) {
             // A packet that breaks off after its opening tags; with startsWith set, the message
             // is matched only by the file name it must contain.
             QFile f(td(e, "TCEPI_FONTE_RECURSO_2014.XML"));
             f.open(QIODevice::WriteOnly);
             f.write("<DATAPACKET><METADATA>");
         },
         nullptr, 14, InputField::None, "", kStop, true},
        {"entity without type", [](I &i, E &) { i.entity = "9"; }, nullptr, 19, InputField::None,
         "Tipo da Entidade Não Definido!\rEntre no módulo contas, no menu \"Cadastro "
         "Auxiliares\" - \"14-Entidades Contábeis\" - \"TIPO DE ENTIDADE\"",
         kStop},
        {"unit of no entity", [](I &i, E &) { i.unit = "999"; }, nullptr, 0, InputField::Unit,
         "Nenhuma Entidade Contábil Pertence à Unidade Gestora (999)!\rVerifique o Código da "
         "Unidade Gestora.",
         kAttention},
    };
}

} // namespace

// Every stop shows its message, ends with "nothing to export", writes no document, and leaves
// the inputs saved and the error log reset.
TEST_F(GenerationRunTest, EachCheckStopsWithItsMessage)
{
    for (const StopCase &c : stopCases()) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each case: it resets the inputs and environment and rewrites the
        // court tables, so a file that an earlier case deleted or broke is back.
        SetUp();
        prompter.clear();
        c.change(inputs, env);
        QSqlDatabase db = s_suite->db();
        // The deletions run on the same connection the run uses, inside a transaction, so the run
        // sees them uncommitted and the rollback restores them for later cases.
        if (c.sql) {
            ASSERT_TRUE(db.transaction());
            for (const QString &statement : QString::fromUtf8(c.sql).split(';'))
                SuiteLookup(db).execute(statement);
        }
        const GenerationResult result = generate();
        if (c.sql)
            db.rollback();

        EXPECT_EQ(result.status, Status::StoppedByCheck);
        EXPECT_EQ(result.stoppedAtCheck, c.check);
        EXPECT_EQ(result.focus, c.focus);
        // Exactly two messages: the check's own message and the closing "nothing to export".
        ASSERT_EQ(prompter.shown().size(), 2) << prompter.texts().join('|').toStdString();
        const auto &shown = prompter.shown().first();
        if (c.startsWith)
            EXPECT_TRUE(shown.text.contains("TCEPI_FONTE_RECURSO_2014.XML"))
                << shown.text.toStdString();
        else
            EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(prompter.shown().last().text, "Nenhum Arquivo para Ser Exportado!");
        EXPECT_EQ(result.endMessage, GenerationResult::EndMessage::NothingToExport);
        // With no folder "2", the stop came before any document was written.
        EXPECT_FALSE(QDir(monthFolder("2")).exists());
        // The error log is reset even when a check stops the run.
        EXPECT_TRUE(ErrorLog::load(env.programFolder).isEmpty());
        EXPECT_EQ(GenerationParameters::read(env.dataFolder).XML_GESTOR, inputs.cpfGestor);
    }
}

// Years after the last released layouts are refused before anything is touched, except for the
// design-time user.
TEST_F(GenerationRunTest, YearWindowRefusesAllButTheDesignTimeUser)
{
    env.exerciseYear = QStringLiteral("2017");
    // A previous log file, so the test can show that the refusal leaves it untouched.
    QFile old(QDir(env.programFolder).filePath("LOG_ERROS.XML"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old log");
    old.close();

    GenerationResult result = generate();
    EXPECT_EQ(result.status, Status::Refused);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text, "Gerador de Arquivos Sagres 2017, não está Disponível!");
    EXPECT_EQ(prompter.shown()[0].icon, MessageIcon::Information);
    // There is no parameter file, so the refusal came before the inputs were saved.
    EXPECT_FALSE(QFile::exists(QDir(env.dataFolder).filePath("TCEPIPARAM.ini")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old log");
    EXPECT_EQ(monitor.logResets, 0); // the window keeps its error panel

    prompter.clear();
    // The design-time user equals the run's user, which lets 2017 through the year window.
    env.designTimeUser = inputs.user;
    inputs.month.clear(); // the designer passes the window and meets the next check
    result = generate();
    EXPECT_EQ(result.stoppedAtCheck, 2);
    EXPECT_EQ(monitor.logResets, 1);
}

TEST_F(GenerationRunTest, FebruarySendsOnlyWhatWasInsertedInFebruary)
{
    const GenerationResult result = generate();
    EXPECT_EQ(result.status, Status::GeneratedCorrectly);
    EXPECT_EQ(prompter.texts(), QStringList{"Arquivos Gerados Com Sucesso!"});
    EXPECT_EQ(prompter.shown().last().icon, MessageIcon::Information);
    // In February only Programas and LancamentoContabil carry a record count; every other element
    // reports none.
    EXPECT_EQ(statusLines(),
              QStringList({"Orcamento 3 ", "UnidadeOrcamentaria 3 ", "Programas 1 1", "Acao 3 "}) +
                  nothingOfTheRegisters() +
                  QStringList({"LancamentoContabil 1 1", "LancamentoContabilItem 3 ", "Empenho 3 ",
                               "Retencao 3 ", "RestosApagar 3 ", "RetencaoRP 3 "}));
    // Exactly these two documents are written: there is no LancamentosContabeis.xml, which month
    // 13 does write.
    EXPECT_EQ(filesIn(monthFolder("2")),
              QStringList({"CadastrosAuxiliares.xml", "EmpenhoseRP.xml"}));
    QFile doc(QDir(monthFolder("2")).filePath("CadastrosAuxiliares.xml"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QByteArray xml = doc.readAll();
    EXPECT_TRUE(xml.contains("<aux:codigoPrograma>0002</aux:codigoPrograma>"));
    // The namespace is built from env.namespaceBase and the exercise year.
    EXPECT_TRUE(xml.contains("xmlns:aux=\"http://court.test/sagres2014/xml/cadastrosAuxiliares\""));
    // A regular month builds 16 layouts, against 1 for month 13.
    EXPECT_EQ(monitor.layouts, 16);
    EXPECT_TRUE(monitor.ended);

    const RunContext &run = lastRun().context();
    // Entity 1 with unit 101 in consolidated mode takes the three fixture entities of unit 101;
    // entities 5 and 9 belong to other units.
    EXPECT_EQ(run.entities, EntityScope::managingUnit({1, 3, 7}));
    EXPECT_EQ(run.TipoNEMPG, "P");
    EXPECT_EQ(run.defaultBankAccountType, "1"); // CLASSPI of the cash account, before 2015
    // The month folder path drops the leading zero of "02" and ends with a separator.
    EXPECT_EQ(run.CaminhoTXT, QDir(folder_("out")).filePath("2") + '/');
    EXPECT_EQ(lastRun().courtTables().cdsFONGRUPO().value("01", "DESCRICAO").toString(),
              "Recursos Ordinários");
    const GenerationParameters saved = GenerationParameters::read(env.dataFolder);
    EXPECT_EQ(saved.XML_CAMINHO, inputs.basePath);
    EXPECT_EQ(saved.XML_UNIDADE, "101");
    EXPECT_EQ(saved.XML_CONTADOR, "111.444.777-35");
    // Only January stamps the registers.
    EXPECT_EQ(SuiteLookup(env.database)
                  .scalar("SELECT DT_INSERIR FROM TABPROGRAMA WHERE PROGRAMA = '0002'")
                  .toDate(),
              QDate(2014, 2, 15));
}

TEST_F(GenerationRunTest, MarchHasNothingToExport)
{
    inputs.month = QStringLiteral("03");
    inputs.basePath += QLatin1Char('/'); // a final separator changes nothing
    const GenerationResult result = generate();
    EXPECT_EQ(result.status, Status::NothingToExport);
    EXPECT_EQ(prompter.texts(), QStringList{"Nenhum Arquivo para Ser Exportado!"});
    EXPECT_EQ(statusLines(),
              QStringList({"Orcamento 3 ", "UnidadeOrcamentaria 3 ", "Programas 3 ", "Acao 3 "}) +
                  nothingOfTheRegisters() +
                  QStringList({"LancamentoContabil 3 ", "LancamentoContabilItem 3 ", "Empenho 3 ",
                               "Retencao 3 ", "RestosApagar 3 ", "RetencaoRP 3 "}));
    // Every element reports no records, yet both documents are still written and the run ends with
    // "nothing to export".
    EXPECT_TRUE(QFile::exists(QDir(monthFolder("3")).filePath("CadastrosAuxiliares.xml")));
    EXPECT_TRUE(QFile::exists(QDir(monthFolder("3")).filePath("EmpenhoseRP.xml")));
}

TEST_F(GenerationRunTest, Month13WritesTheHeaderAndTheClosingEntries)
{
    inputs.month = QStringLiteral("13");
    const GenerationResult result = generate();
    EXPECT_EQ(result.status, Status::GeneratedCorrectly) << result.failureMessage.toStdString();
    EXPECT_EQ(monitor.layouts, 1);
    // Besides the header, only the year's closing entries are sent.
    EXPECT_EQ(statusLines(), QStringList({"LancamentoContabil 3 ", "LancamentoContabilItem 1 1"}));
    EXPECT_TRUE(QFile::exists(QDir(monthFolder("13")).filePath("LancamentosContabeis.xml")));
    QFile doc(QDir(monthFolder("13")).filePath("CadastrosAuxiliares.xml"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QByteArray xml = doc.readAll();
    EXPECT_TRUE(xml.contains("<aux:mesReferencia>13</aux:mesReferencia>"));
    // The month 13 header carries mesReferencia 13 and day 31, and leaves out the budget and
    // programme sections.
    EXPECT_TRUE(xml.contains("<aux:diaInicPresContas>31</aux:diaInicPresContas>"));
    EXPECT_FALSE(xml.contains("aux:Orcamento"));
    EXPECT_FALSE(xml.contains("aux:Programa>"));
}

// A document cancelled after some of its lines were closed as generated is never reported
// complete: only the documents before it are.
TEST_F(GenerationRunTest, ADocumentCancelledHalfWayIsNeverReportedComplete)
{
    // A complete run comes first, to learn how many status lines there were as each of the three
    // documents completed.
    const GenerationResult whole = generate();
    ASSERT_NE(whole.status, Status::Cancelled);
    const QList<int> all = finishedAt;
    ASSERT_EQ(all.size(), 3);

    // The cancel comes at the items layout, after the entries layout has closed its status line
    // but before its document is complete.
    monitor.cancelAtTitle = QStringLiteral("LANCAMENTO CONTABIL ITEM");
    EXPECT_EQ(generate().status, Status::Cancelled);
    // Only the first document is reported complete; the second is not, though its entries line was
    // already closed.
    EXPECT_EQ(finishedAt, QList<int>{all.first()});
    // The entries' own line had been closed as generated before the cancel.
    ASSERT_GT(statusLines().size(), all.first());
    EXPECT_TRUE(statusLines().at(all.first()).startsWith("LancamentoContabil 1 "));
    // The half-built entries document is not left on disk either.
    EXPECT_FALSE(QFile::exists(QDir(monthFolder("2")).filePath("LancamentosContabeis.xml")));
}

// "Cancelar" during a document discards it and claims no success; before the documents it
// ends with nothing exported.
TEST_F(GenerationRunTest, CancelLeavesNoDocument)
{
    // The cancel comes at the programmes layout, inside the first document.
    monitor.cancelAtTitle = QStringLiteral("3. PROGRAMAS");
    GenerationResult result = generate();
    EXPECT_EQ(result.status, Status::Cancelled);
    // Only the cancel message is shown, as an error titled "Gerando Arquivo"; no end line follows
    // it.
    ASSERT_EQ(prompter.shown().size(), 1) << prompter.texts().join('|').toStdString();
    EXPECT_EQ(prompter.shown()[0].text, "Operação Cancelada pelo Usuário!");
    EXPECT_EQ(prompter.shown()[0].title, "Gerando Arquivo");
    EXPECT_EQ(prompter.shown()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(filesIn(monthFolder("2")).isEmpty())
        << filesIn(monthFolder("2")).join(',').toStdString();

    prompter.clear();
    monitor.cancelAtTitle.clear();
    // The cancel on the first poll comes before any document: two messages and no status line at
    // all.
    monitor.cancelOnFirstPoll = true;
    result = generate();
    EXPECT_EQ(result.status, Status::Cancelled);
    EXPECT_EQ(prompter.texts(),
              QStringList({"Operação Cancelada!!", "Nenhum Arquivo para Ser Exportado!"}));
    EXPECT_TRUE(statusLines().isEmpty());
    EXPECT_TRUE(filesIn(monthFolder("2")).isEmpty());
}

TEST_F(GenerationRunTest, EntityScopeSelectsTheEntitiesOfTheRun)
{
    struct Case
    {
        const char *entity;
        const char *unit;
        bool consolidated;
        EntityScope scope;
        const char *condition; // on E.EMPRESA
    };
    // City hall, consolidated: all of unit 101 plus rows with no entity. Not consolidated: entity
    // 0 is added. " 3 ": only the chamber. Entity 9 (no type) and a code that is not a number: a
    // default scope with an empty condition. Unit "10 1": no entities, and an IN () condition.
    const Case cases[] = {
        {"1", "101", true, EntityScope::managingUnit({1, 3, 7}),
         " AND (E.EMPRESA IN (1,3,7) OR E.EMPRESA IS NULL) "},
        {"1", "101", false, EntityScope::entities({0, 1}), " AND (E.EMPRESA IN (0,1)) "},
        {" 3 ", "101", true, EntityScope::entities({3}), " AND (E.EMPRESA IN (3)) "},
        {"9", "303", true, EntityScope(), ""},
        {"1) OR (1=1", "101", true, EntityScope(), ""}, // never spliced
        {"1", "10 1", true, EntityScope::managingUnit({}),
         " AND (E.EMPRESA IN () OR E.EMPRESA IS NULL) "},
    };
    const SuiteLookup lookup(env.database);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entity);
        const EntityScope scope = EntityScope::compute(lookup, c.entity, c.unit, c.consolidated);
        EXPECT_EQ(scope, c.scope);
        EXPECT_EQ(scope.conditionFor(QStringLiteral("E.EMPRESA")), c.condition);
        // selectsNothing is true only in the "10 1" case, a managing-unit scope with no codes.
        EXPECT_EQ(scope.selectsNothing(),
                  c.scope.codes().isEmpty() && c.scope.kind() == EntityScope::Kind::ManagingUnit);
    }
}

// January: every register is stamped with the 1st, the problems found are logged and saved, and
// the design-time user gets a fresh trace. A later run stopped by a check does not repeat the
// earlier run's error message.
class JanuaryRunTest : public GenerationRunTest
{
};

TEST_F(JanuaryRunTest, JanuaryStampsLogsAndWritesTheMonthFolder)
{
    inputs.month = QStringLiteral("01");
    // The design-time user makes the run write the diagnostics trace that is read below.
    env.designTimeUser = inputs.user;
    const GenerationResult result = generate();
    // The fixture's unnamed budget unit makes January end with errors and save the log.
    EXPECT_EQ(result.status, Status::GeneratedWithErrors);
    EXPECT_TRUE(result.errorLogSaved);
    EXPECT_EQ(prompter.texts(),
              QStringList{"Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"});
    EXPECT_TRUE(QFile::exists(QDir(monthFolder("1")).filePath("CadastrosAuxiliares.xml")));
    EXPECT_TRUE(statusLines().first().startsWith("Orcamento ") &&
                statusLines().first().endsWith(" 1")); // the one budget record, sent in January
    const ErrorLog saved = ErrorLog::load(env.programFolder);
    ASSERT_FALSE(saved.isEmpty());
    // The saved log matches the run's in-memory log in size and in its first entry.
    EXPECT_EQ(saved.entries().size(), lastRun().errorLog().entries().size());
    EXPECT_EQ(saved.entries().front().ERRO, lastRun().errorLog().entries().front().ERRO);

    const SuiteLookup lookup(env.database);
    // Afterwards every row of these five registers holds 2014-01-01, whatever date or null it held
    // before.
    for (const char *table : {"DESDIS", "DESCON", "TABPROJATIV", "TABPROGRAMA", "TABUNIDADE"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(lookup
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DT_INSERIR IS NULL "
                                             "OR DT_INSERIR <> '2014-01-01'")
                                  .arg(table))
                      .toInt(),
                  0);
    }
    const util::DataPacket trace =
        util::DataPacket::load(QDir(env.diagnosticsFolder).filePath("LancamentoContabil.xml"));
    // The trace packet has six fields, and the fourth is named "valor".
    EXPECT_EQ(trace.fields.size(), 6);
    EXPECT_EQ(trace.fields[3].name, "valor");

    prompter.clear();
    // A second run stopped at the manager check must not save the log again or show the earlier
    // "generated with errors" message.
    inputs.cpfGestor.clear();
    const GenerationResult stopped = generate();
    EXPECT_EQ(stopped.status, Status::StoppedByCheck);
    EXPECT_FALSE(stopped.errorLogSaved);
    EXPECT_EQ(prompter.shown().last().text, "Nenhum Arquivo para Ser Exportado!");
}

// What a delivery sent is recorded when its documents are complete, and only then: a January
// run cancelled after the reconciliation and the suppliers were written leaves the record of
// the earlier January run as it was.
TEST_F(JanuaryRunTest, OnlyACompleteRunRecordsWhatWasSent)
{
    inputs.month = QStringLiteral("01");
    const SuiteLookup lookup(env.database);
    // One string covers both records: each supplier's CPFCNPJ and reference, then each
    // reconciliation ID and reference.
    const QString record = QStringLiteral(
        "SELECT (SELECT LIST(CPFCNPJ || ':' || REF) FROM SAGRES_FORNECEDOR) || '/' ||"
        " (SELECT LIST(CAST(ID AS INTEGER) || ':' || REF) FROM SAGRES_CONCILIA) FROM RDB$DATABASE");
    ASSERT_NE(generate().status, Status::Failure);
    // This is the state after a complete January run; the cancelled run below must leave it
    // exactly as it is.
    const QString sent = lookup.scalar(record).toString();
    // The payroll as a supplier; the cash account's balance, numbered after the item of the
    // suite's earlier January run, which this one replaced.
    EXPECT_EQ(sent, QStringLiteral("00000000000000:01.2014/2:01.2014"));

    // The cancel comes at the political agent layout, after this run has written the
    // reconciliation and supplier data; the record must not change.
    monitor.cancelAtTitle = QStringLiteral("11. AGENTE POLITICO");
    EXPECT_EQ(generate().status, Status::Cancelled);
    EXPECT_EQ(lookup.scalar(record).toString(), sent);
}

// A layout that fails leaves no file of its document: the version already in the folder stays.
class LayoutFailureTest : public GenerationRunTest
{
protected:
    static void SetUpTestSuite()
    {
        GenerationRunTest::SetUpTestSuite();
        // Dropping the table that the programmes layout reads makes that layout fail in every run
        // of this suite; the guard skips the drop when no suite database was created.
        if (s_suite)
            SuiteLookup(s_suite->db()).execute("DROP TABLE PPATABPROGRAMAS");
    }
};

TEST_F(LayoutFailureTest, FailureKeepsThePreviousDocument)
{
    // A previous delivery's document in February's folder, which the failed run must leave as it
    // was.
    ASSERT_TRUE(QDir().mkpath(monthFolder("2")));
    QFile old(QDir(monthFolder("2")).filePath("CadastrosAuxiliares.xml"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous delivery");
    old.close();

    const GenerationResult result = generate();
    EXPECT_EQ(result.status, Status::Failure);
    EXPECT_TRUE(result.failure);
    EXPECT_TRUE(result.failureMessage.contains("PPATABPROGRAMAS"))
        << result.failureMessage.toStdString();
    // Only the old document remains, with no temporary or partial file beside it.
    EXPECT_EQ(filesIn(monthFolder("2")), QStringList{"CadastrosAuxiliares.xml"});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "previous delivery");
    EXPECT_FALSE(prompter.texts().contains("Arquivos Gerados Com Sucesso!"));
    // runEnded is still reported after a failure.
    EXPECT_TRUE(monitor.ended);
}
