/*
 * Runs the CadastrosAuxiliares export against a database created once per suite from kData. It
 * then compares the written XML, the per-layout status lines and the error log with what each
 * month and year should give. generate builds a RunContext for one month, runs the document
 * through a DocumentRun that supplies the runner, status list and error log, and gathers the
 * output folder's files and the XML. January sends every register, later months only what was
 * inserted in them, and month 13 only the header. Tests that change rows restore them, since every
 * test in the suite shares the database.
 */
#include "sagres/documents/CadastrosAuxiliares.h"
#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "sagres/DocumentRunFixture.h"
#include "sagres/ErrorLog.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SilentAbort.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::sagres;

namespace {

// Registers of a small municipality: plan law (registered twice, as happens when a law is
// typed again) and guidelines law without an amendment, two budget units (one without name or
// manager), a carried-over payable of a unit missing from the year, programmes and actions
// inserted in January and in February.
const char *const kData = R"(
INSERT INTO CADCLI (MEXER) VALUES ('2014');
INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTPUBL, TIPO_LANC, MODULO) VALUES (1, '12', '2013-05-10', 'NV', 'PPA');
INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTPUBL, TIPO_LANC, MODULO) VALUES (2, '7', '2013-06-01', 'NV', 'LDO');
INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTPUBL, TIPO_LANC, MODULO) VALUES (3, '99', '2013-07-01', 'NV', 'PPA');
INSERT INTO PARAMORC (PERCE, LEI) VALUES (25.5, '12');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE) VALUES (1, 'PREFEITURA', '1', 101, '0101');
INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('0101', 'Secretaria de Administração', '2014-01-01');
INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('0202', NULL, '2014-02-10');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC) VALUES (1, 1, 'N', '0101', '33190110', 1234567.89);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC) VALUES (2, 1, 'N', '0202', '33190110', 0);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC) VALUES (3, 1, 'S', NULL, '32110101', 0);
INSERT INTO RECDIS (FICHA, TOTOR) VALUES (1, 1000.10);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODLO_ANT) VALUES (1, 3, '1', '2013-12-31', 100, '0303');
INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (1, '123.456.789-09', 'GESTORA');
INSERT INTO TCEPI_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (1, 1, '0101', '2014-01-02');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0001', 'Gestão Administrativa', '2014-01-01');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0002', '', '2014-02-15');
INSERT INTO PPATABPROGRAMAS (PROGRAMA, OBJETIVOS) VALUES ('0001', 'Manter a "máquina"' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'pública');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, DT_INSERIR) VALUES ('2001', 'Manutenção', '2', '2014-01-01');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, DT_INSERIR) VALUES ('0001', 'Especial', '4', '2014-01-01');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, DT_INSERIR) VALUES ('0002', 'Outra', '9', '2014-01-01');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, DT_INSERIR) VALUES ('3001', 'Ação de fevereiro', '1', '2014-02-20');
)";

// Holds what generate gathers from one run, after the run has finished or aborted.
struct Outcome
{
    // Empty when the run left no XML file.
    QByteArray xml;
    QStringList status; // "name icon records"
    QStringList errors; // "SEQ/ID/ERRO"
    // Copied from the context's ARQUIVOEXPORTAR once the run ends.
    bool exported = false;
    // Set only when the run ends with SilentAbort.
    bool aborted = false;
    // Every file left in the output folder, hidden ones included, so a partial file would show up
    // here.
    QStringList files;
};

// Presses "Cancelar" when the layout of the given title starts.
struct CancelAt : RunMonitor
{
    QString title;
    // generate fills this in before the run starts; layoutTitle writes through it.
    RunContext *run = nullptr;
    explicit CancelAt(QString t) : title(std::move(t)) {}
    // Setting Parar on the context asks the running document to stop; the cancel test expects
    // SilentAbort to follow.
    void layoutTitle(const QString &shown) override
    {
        if (shown == title)
            run->Parar = true;
    }
};

class CadastrosAuxiliaresTest : public ::testing::Test
{
protected:
    // One database serves the whole suite, so rows changed by one test stay changed for the next
    // until restored.
    static void SetUpTestSuite() { s_suite = test::documentSuite(kData); }
    static void TearDownTestSuite() { s_suite.reset(); }

    // Each call writes into its own TempDir, so the files and XML gathered belong to this run
    // alone.
    static Outcome generate(const QString &month, const QString &year,
                            RunMonitor *watcher = nullptr)
    {
        test::TempDir out;
        RunContext context;
        context.exerciseYear = year;
        // These context values reappear in the XML header built by header(), with the CPF
        // punctuation stripped.
        context.unit = QStringLiteral("101");
        context.entityName = QStringLiteral("PREFEITURA MUNICIPAL DE TESTE");
        context.cpfContador = QStringLiteral("111.222.333-44");
        context.cpfGestor = QStringLiteral("555.666.777-88");
        // Prefix of every namespace URI in the root element.
        context.namespaceBase = QStringLiteral("http://court.test");
        // The optional result is dereferenced as is, so only months that Period accepts may be
        // passed; month 13 is one of them.
        context.period = *Period::fromText(month, context.yearNumber());
        context.CaminhoTXT = out.path();

        // Only a CancelAt watcher gets the context, because its layoutTitle needs it to set Parar.
        if (auto *canceller = dynamic_cast<CancelAt *>(watcher))
            canceller->run = &context;
        test::DocumentRun job(*s_suite, context, watcher);
        Outcome run;
        // Only SilentAbort is caught; any other exception fails the test.
        try {
            CadastrosAuxiliares(job.runner).Gera_CadastrosAuxiliares();
        } catch (const SilentAbort &) {
            run.aborted = true;
        }
        // The folder is listed even after an abort, so the test can show that no document is left
        // behind.
        run.files = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
        QFile file(QDir(out.path()).filePath(QStringLiteral("CadastrosAuxiliares.xml")));
        run.xml = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        run.status = test::statusLines(job.status);
        run.errors = test::errorLines(job.log);
        run.exported = context.ARQUIVOEXPORTAR;
        return run;
    }

    static std::unique_ptr<test::CreatedDatabase> s_suite;
};

std::unique_ptr<test::CreatedDatabase> CadastrosAuxiliaresTest::s_suite;

// Builds the expected opening of the document for generate's fixed context, with the month and the
// first and last day of the period. February gives 01 to 28, and month 13 gives 31 to 31.
QByteArray header(const char *month, const char *first, const char *last)
{
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<aux:CadastrosAuxiliares"
               " xmlns:aux=\"http://court.test/sagres2014/xml/cadastrosAuxiliares\""
               " xmlns:gen=\"http://court.test/sagres2014/xml/genericos\""
               " xmlns:tab=\"http://court.test/sagres2014/xml/tabelasInternas\">\n"
               "  <aux:PrestacaoContas>\n"
               "    <aux:codigoUnidGestora>101</aux:codigoUnidGestora>\n"
               "    <aux:nomeUnidGestora>PREFEITURA MUNICIPAL DE TESTE</aux:nomeUnidGestora>\n"
               "    <aux:cpfContador>11122233344</aux:cpfContador>\n"
               "    <aux:cpfGestor>55566677788</aux:cpfGestor>\n"
               "    <aux:anoReferencia>2014</aux:anoReferencia>\n"
               "    <aux:mesReferencia>") +
           month + "</aux:mesReferencia>\n    <aux:versaoXml>0</aux:versaoXml>\n" +
           "    <aux:diaInicPresContas>" + first + "</aux:diaInicPresContas>\n" +
           "    <aux:diaFinaPresContas>" + last + "</aux:diaFinaPresContas>\n" +
           "  </aux:PrestacaoContas>\n";
}

} // namespace

TEST_F(CadastrosAuxiliaresTest, JanuaryWritesTheHeaderAndEveryRegister)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    const Outcome run = generate(QStringLiteral("01"), QStringLiteral("2014"));
    // With a point even on a Brazilian system (the test runs with LC_ALL=pt_BR.UTF-8).
    ASSERT_EQ(QLocale::system().decimalPoint(), ",");
    // The stored 25.5 must come out with a point, not the system locale's comma.
    const QByteArray percent = "25.5";
    // Law 12 gives the LOA number: 12 padded to six digits, followed by the exercise year. Of the
    // two PPA laws, 12 is written. With no amendment law, the number is zeros and the date is a
    // fixed default. Forecast revenue is ficha 1's 1000.10, and fixed expense is the sum of all
    // DOTAC, 1234567.89 + 0 + 0. Unit 0202 has no name and no manager, so it gets an empty name
    // and a zero CPF. Unit 0303 exists only as the old code of a carried-over payable.
    const QByteArray expected =
        header("01", "01", "31") +
        "  <aux:Orcamento>\n"
        "    <aux:anoVigeLoa>2014</aux:anoVigeLoa>\n"
        "    <aux:dataPublLoa>2013-05-10</aux:dataPublLoa>\n"
        "    <aux:percentualAutoSuplLoa>" +
        percent +
        "</aux:percentualAutoSuplLoa>\n"
        "    <aux:numeroLoa>0000122014</aux:numeroLoa>\n"
        "    <aux:dataPublLdo>2013-06-01</aux:dataPublLdo>\n"
        "    <aux:numeroLdo>\n      <gen:numero>000007</gen:numero>\n      "
        "<gen:ano>2014</gen:ano>\n"
        "    </aux:numeroLdo>\n"
        "    <aux:numeroLeiPpa>\n      <gen:numero>000012</gen:numero>\n      "
        "<gen:ano>2014</gen:ano>\n"
        "    </aux:numeroLeiPpa>\n"
        "    <aux:dataPublPpa>2013-05-10</aux:dataPublPpa>\n"
        "    <aux:numeroLeiAltePpa>\n      <gen:numero>000000</gen:numero>\n"
        "      <gen:ano>2014</gen:ano>\n    </aux:numeroLeiAltePpa>\n"
        "    <aux:dataPublAltePpa>1899-12-30</aux:dataPublAltePpa>\n"
        "    <aux:valorRecePrevista>0000000001000.10</aux:valorRecePrevista>\n"
        "    <aux:valorDespFixada>0000001234567.89</aux:valorDespFixada>\n"
        "  </aux:Orcamento>\n"
        "  <aux:UnidadeOrcamentaria>\n"
        "    <aux:codigoUnidOrcamentaria>000101</aux:codigoUnidOrcamentaria>\n"
        "    <aux:nomeUnidOrcamentaria>SECRETARIA DE ADMINISTRACAO</aux:nomeUnidOrcamentaria>\n"
        "    <aux:cpfGestor>12345678909</aux:cpfGestor>\n"
        "    <aux:tipoAtoJuridico>4</aux:tipoAtoJuridico>\n"
        "    <aux:numeroAtoQueNomeGestor>\n      <gen:numero>000001</gen:numero>\n"
        "      <gen:ano>2014</gen:ano>\n    </aux:numeroAtoQueNomeGestor>\n"
        "    <aux:dataPublAtoQueNomeGestor>2014-01-02</aux:dataPublAtoQueNomeGestor>\n"
        "  </aux:UnidadeOrcamentaria>\n"
        "  <aux:UnidadeOrcamentaria>\n"
        "    <aux:codigoUnidOrcamentaria>000202</aux:codigoUnidOrcamentaria>\n"
        "    <aux:nomeUnidOrcamentaria/>\n"
        "    <aux:cpfGestor>00000000000</aux:cpfGestor>\n"
        "    <aux:tipoAtoJuridico>4</aux:tipoAtoJuridico>\n"
        "    <aux:numeroAtoQueNomeGestor>\n      <gen:numero>000001</gen:numero>\n"
        "      <gen:ano>2014</gen:ano>\n    </aux:numeroAtoQueNomeGestor>\n"
        "    <aux:dataPublAtoQueNomeGestor>1899-12-30</aux:dataPublAtoQueNomeGestor>\n"
        "  </aux:UnidadeOrcamentaria>\n"
        "  <aux:UnidadeOrcamentaria>\n"
        "    <aux:codigoUnidOrcamentaria>000303</aux:codigoUnidOrcamentaria>\n"
        "    <aux:nomeUnidOrcamentaria/>\n"
        "    <aux:cpfGestor>00000000000</aux:cpfGestor>\n"
        "    <aux:tipoAtoJuridico>4</aux:tipoAtoJuridico>\n"
        "    <aux:numeroAtoQueNomeGestor>\n      <gen:numero>000001</gen:numero>\n"
        "      <gen:ano>2014</gen:ano>\n    </aux:numeroAtoQueNomeGestor>\n"
        "    <aux:dataPublAtoQueNomeGestor>1899-12-30</aux:dataPublAtoQueNomeGestor>\n"
        "  </aux:UnidadeOrcamentaria>\n"
        "  <aux:Programa>\n"
        "    <aux:codigoPrograma>0001</aux:codigoPrograma>\n"
        "    <aux:denominacaoPrograma>GESTAO ADMINISTRATIVA</aux:denominacaoPrograma>\n"
        "    <aux:descricaoObjePrograma>MANTER A MAQUINA PUBLICA</aux:descricaoObjePrograma>\n"
        "  </aux:Programa>\n"
        "  <aux:Programa>\n"
        "    <aux:codigoPrograma>0002</aux:codigoPrograma>\n"
        "    <aux:denominacaoPrograma/>\n"
        "    <aux:descricaoObjePrograma>NADA INFORMADO</aux:descricaoObjePrograma>\n"
        "  </aux:Programa>\n"
        "  <aux:Acao>\n    <aux:codigoAcao>0001</aux:codigoAcao>\n"
        "    <aux:denominacaoAcao>ESPECIAL</aux:denominacaoAcao>\n"
        "    <aux:tipoAcao>0</aux:tipoAcao>\n  </aux:Acao>\n"
        "  <aux:Acao>\n    <aux:codigoAcao>0002</aux:codigoAcao>\n"
        "    <aux:denominacaoAcao>OUTRA</aux:denominacaoAcao>\n"
        "    <aux:tipoAcao/>\n  </aux:Acao>\n"
        "  <aux:Acao>\n    <aux:codigoAcao>2001</aux:codigoAcao>\n"
        "    <aux:denominacaoAcao>MANUTENCAO</aux:denominacaoAcao>\n"
        "    <aux:tipoAcao>2</aux:tipoAcao>\n  </aux:Acao>\n"
        "  <aux:Acao>\n    <aux:codigoAcao>3001</aux:codigoAcao>\n"
        "    <aux:denominacaoAcao>ACAO DE FEVEREIRO</aux:denominacaoAcao>\n"
        "    <aux:tipoAcao>1</aux:tipoAcao>\n  </aux:Acao>\n"
        // January always sends one cash account for the entity.
        "  <aux:CadastroContaBancaria>\n"
        "    <aux:codigoBanco>000</aux:codigoBanco>\n"
        "    <aux:codigoAgencia>000000</aux:codigoAgencia>\n"
        "    <aux:numeroContBancaria>000000000000</aux:numeroContBancaria>\n"
        "    <aux:tipoContBancaria/>\n"
        "    <aux:descricaoContBancaria>CONTA CAIXA</aux:descricaoContBancaria>\n"
        "  </aux:CadastroContaBancaria>\n"
        "  <aux:Gestor>\n"
        "    <aux:cpfGestor>12345678909</aux:cpfGestor>\n"
        "    <aux:dataInicOuFimVigencia>2014-01-02</aux:dataInicOuFimVigencia>\n"
        "    <aux:tipoDataVigencia>1</aux:tipoDataVigencia>\n"
        "  </aux:Gestor>\n"
        "</aux:CadastrosAuxiliares>\n";
    // Text is uppercased and stripped of accents, quotes and line breaks, so the objective stored
    // with CR LF becomes one line. A programme without objectives gets NADA INFORMADO. Actions
    // come out ordered by code: stored type 4 is sent as 0, type 9 as an empty element, and the
    // action inserted in February is still sent in January.
    EXPECT_EQ(run.xml.toStdString(), expected.toStdString());
    // Each status entry is name, icon and record count, with an empty count when a layout sends
    // nothing. In the errors below, the first number is the layout's position in this list (11 for
    // Gestor) and the middle part is the record's code.
    EXPECT_EQ(run.status,
              QStringList({"Orcamento 0 1", "UnidadeOrcamentaria 0 3", "Programas 0 2", "Acao 1 4",
                           "CadastroContaBancaria 1 1", "Decreto 3 ", "ConciliacaoBancaria 3 ",
                           "Fornecedor 3 ", "AgentePolitico 3 ", "Ordenador 3 ", "Gestor 1 1"}));
    // The nine budget checks share one key, so only the first failing one is listed.
    EXPECT_EQ(run.errors,
              QStringList({"1//NUMERO DA LEI DE ALTERAÇÃO DO PPA INVALIDO",
                           "2/0202/DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO",
                           "2/0303/CÓDIGO DA UNIDADE ORÇAMENTÁRIA INEXISTENTE NO EXERCÍCIO ATUAL",
                           "3/0002/DENOMINACAO DO PROGRAMA INVALIDO",
                           "11//NENHUM AGENTE POLITICO CADASTRADO OU DATA NÃO INFORMADA!"}));
    // Errors in the log still leave the document marked for export.
    EXPECT_TRUE(run.exported);
}

TEST_F(CadastrosAuxiliaresTest, LaterMonthsSendOnlyWhatWasInsertedInTheMonth)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Only unit 0202, programme 0002 and action 3001 were inserted in February, so only they are
    // sent and the budget is skipped.
    const Outcome february = generate(QStringLiteral("02"), QStringLiteral("2014"));
    const QStringList nothingElse = {"CadastroContaBancaria 3 ",
                                     "Decreto 3 ",
                                     "ConciliacaoBancaria 3 ",
                                     "Fornecedor 3 ",
                                     "AgentePolitico 3 ",
                                     "Ordenador 3 ",
                                     "Gestor 3 "};
    EXPECT_EQ(february.status, QStringList({"Orcamento 3 ", "UnidadeOrcamentaria 0 1",
                                            "Programas 0 1", "Acao 1 1"}) +
                                   nothingElse);
    EXPECT_TRUE(february.xml.startsWith(header("02", "01", "28")));
    EXPECT_FALSE(february.xml.contains("aux:Orcamento>"));
    EXPECT_TRUE(february.xml.contains("<aux:codigoUnidOrcamentaria>000202<"));
    EXPECT_FALSE(february.xml.contains("<aux:codigoUnidOrcamentaria>000101<"));
    EXPECT_EQ(february.xml.count("<aux:Acao>"), 1);

    // Nothing was inserted in March, so every layout sends nothing, the document is not marked for
    // export and the log stays empty.
    const Outcome march = generate(QStringLiteral("03"), QStringLiteral("2014"));
    EXPECT_EQ(march.status,
              QStringList({"Orcamento 3 ", "UnidadeOrcamentaria 3 ", "Programas 3 ", "Acao 3 "}) +
                  nothingElse);
    EXPECT_FALSE(march.exported);
    EXPECT_TRUE(march.errors.isEmpty());
}

TEST_F(CadastrosAuxiliaresTest, ClosingMonthsWriteTheHeaderOnly)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Month 13 runs no layout: the root element closes right after the header and no status is
    // listed.
    const Outcome run = generate(QStringLiteral("13"), QStringLiteral("2014"));
    QByteArray expected = header("13", "31", "31") + "</aux:CadastrosAuxiliares>\n";
    EXPECT_EQ(run.xml.toStdString(), expected.toStdString());
    EXPECT_TRUE(run.status.isEmpty());
}

TEST_F(CadastrosAuxiliaresTest, From2015UnitsCarryCodeAndNameOnly)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // From the later year on, each unit carries only code and name. 0202's missing name becomes a
    // fixed text, and no manager CPF or manager error appears.
    const Outcome run = generate(QStringLiteral("01"), QStringLiteral("2015"));
    EXPECT_TRUE(run.xml.contains(
        "  <aux:UnidadeOrcamentaria>\n"
        "    <aux:codigoUnidOrcamentaria>000202</aux:codigoUnidOrcamentaria>\n"
        "    <aux:nomeUnidOrcamentaria>UNIDADE ORCAMENTARIA</aux:nomeUnidOrcamentaria>\n"
        "  </aux:UnidadeOrcamentaria>\n"));
    // The header's cpfGestor starts with 5, so any match here would have to come from a unit or
    // manager register.
    EXPECT_FALSE(run.xml.contains("cpfGestor>1"));
    EXPECT_EQ(run.xml.count("<aux:UnidadeOrcamentaria>"), 3);
    EXPECT_EQ(run.status.at(1), "UnidadeOrcamentaria 0 3"); // 0303 is still missing
    EXPECT_FALSE(run.errors.join('|').contains("GESTOR"));
}

TEST_F(CadastrosAuxiliaresTest, CancelInALayoutLeavesNoDocument)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // This is the third layout's title as shown to the monitor; stopping there leaves the document
    // half written.
    CancelAt cancel(QStringLiteral("3. PROGRAMAS"));
    const Outcome run = generate(QStringLiteral("01"), QStringLiteral("2014"), &cancel);
    EXPECT_TRUE(run.aborted);
    // Even the partial XML must be gone from the output folder.
    EXPECT_TRUE(run.files.isEmpty()) << run.files.join(',').toStdString();
    EXPECT_EQ(run.status.last(), "Programas 2 "); // stopped at its first record
}

// The percentage the law authorizes is sent as the decimal the suite keeps, never with the
// noise of a binary fraction (99.99 read as a double is 99.99000000000001).
TEST_F(CadastrosAuxiliaresTest, SupplementPercentageIsTheStoredDecimalInItsShortestForm)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    const struct
    {
        const char *stored;
        const char *written;
    } cases[] = {{"99.99", "99.99"}, {"1.15", "1.15"},  {"30", "30"},
                 {"0.5", "0.5"},     {"12.10", "12.1"}, {"0.07", "0.07"}};
    for (const auto &c : cases) {
        // PARAMORC has one row, so the update changes exactly the percentage that ends up in the
        // XML.
        s_suite->exec({QStringLiteral("UPDATE PARAMORC SET PERCE = %1").arg(c.stored)});
        const Outcome run = generate(QStringLiteral("01"), QStringLiteral("2014"));
        EXPECT_TRUE(run.xml.contains(QByteArray("<aux:percentualAutoSuplLoa>") + c.written +
                                     "</aux:percentualAutoSuplLoa>"))
            << c.stored;
    }
    // Puts back kData's value, which the January test expects as 25.5.
    s_suite->exec({QStringLiteral("UPDATE PARAMORC SET PERCE = 25.5")});
}

// A name longer than the court's field goes cut; each record whose value is cut is logged, so
// that the user can shorten it where the meaning is kept.
TEST_F(CadastrosAuxiliaresTest, ValuesCutToTheCourtsFieldsAreLogged)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Sixty characters against a field of 50; the programme and action names are 75 and 70
    // characters against 69.
    const QString unit =
        QStringLiteral("SECRETARIA MUNICIPAL DE ADMINISTRACAO E DE FINANCAS PUBLICAS");
    const QString programme = QString(75, QLatin1Char('P'));
    const QString action = QString(70, QLatin1Char('A'));
    s_suite->exec(
        {QStringLiteral("UPDATE TABUNIDADE SET NOME = '%1' WHERE CODLO = '0101'").arg(unit),
         QStringLiteral("UPDATE TABPROGRAMA SET NOME = '%1' WHERE PROGRAMA = '0001'")
             .arg(programme),
         QStringLiteral("UPDATE TABPROJATIV SET NOME = '%1' WHERE PROJATIV = '2001'").arg(action)});
    const Outcome run = generate(QStringLiteral("01"), QStringLiteral("2014"));
    // The rows are restored right after the run, before any check, so the shared database is back
    // to kData whatever the checks find.
    s_suite->exec(
        {"UPDATE TABUNIDADE SET NOME = 'Secretaria de Administração' WHERE CODLO = '0101'",
         "UPDATE TABPROGRAMA SET NOME = 'Gestão Administrativa' WHERE PROGRAMA = '0001'",
         "UPDATE TABPROJATIV SET NOME = 'Manutenção' WHERE PROJATIV = '2001'"});
    EXPECT_TRUE(run.xml.contains(("<aux:nomeUnidOrcamentaria>" + unit.left(50) + "<").toUtf8()));
    EXPECT_TRUE(
        run.xml.contains(("<aux:denominacaoPrograma>" + programme.left(69) + "<").toUtf8()));
    EXPECT_TRUE(run.xml.contains(("<aux:denominacaoAcao>" + action.left(69) + "<").toUtf8()));
    const QString cut = QStringLiteral("VALOR MAIOR QUE O CAMPO DO TCE, ENVIADO CORTADO: ");
    // Each log line names the layout position, the record's code, the field, its length and the
    // field's maximum.
    for (const QString &line :
         {QStringLiteral("2/0101/") + cut + QStringLiteral("NOME (60 CARACTERES, MÁXIMO 50)"),
          QStringLiteral("3/0001/") + cut +
              QStringLiteral("DENOMINAÇÃO (75 CARACTERES, MÁXIMO 69)"),
          QStringLiteral("4/2001/") + cut +
              QStringLiteral("DENOMINAÇÃO (70 CARACTERES, MÁXIMO 69)")})
        EXPECT_TRUE(run.errors.contains(line)) << line.toStdString();
    // Cutting a name still sends all four actions.
    EXPECT_EQ(run.status.value(3), QStringLiteral("Acao 0 4"));
}
