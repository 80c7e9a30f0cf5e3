/*
 * Exercises the agent register, the agent and unit searches, the term register, the delivered
 * layouts and the command-line listing against one Firebird database. The database is built once
 * per suite from the shared schema plus kData and is never reset between tests, so each test sees
 * what earlier ones left. The row counts asserted assume the tests run in the order written: the
 * first test deletes the agent it saved, so later tests still see two agents, and the third test
 * empties TCEPI_ORDENADOR. Messages go to a ScriptedPrompter, so assertions compare the exact
 * texts a user would see.
 */
#include "data/SchemaScripts.h"
#include "registry/AgentListing.h"
#include "registry/AgentRegistry.h"
#include "registry/AgentSearch.h"
#include "registry/TermRegistry.h"
#include "registry/UnitSearch.h"
#include "sagres/DocumentWriter.h"
#include "sagres/ErrorLog.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "sagres/documents/AgentePolitico.h"
#include "sagres/documents/Ordenador.h"
#include "shell/ScriptedPrompter.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::registry;

namespace {

// Units 0101 and 0202 are budgeted, 0303 exists without a budget; 0202's name fills its column.
// The database refuses an agent named RECUSADO, as a rule of the suite would.
const char *const kData = R"(
CREATE EXCEPTION E_RECUSADO 'agente recusado pelo banco';
SET TERM ^ ;
CREATE TRIGGER AGENTE_TESTE FOR TCEPI_AGENTEPOLITICO ACTIVE BEFORE INSERT OR UPDATE POSITION 5 AS
BEGIN
  IF (NEW.NOME = 'RECUSADO') THEN EXCEPTION E_RECUSADO;
END^
SET TERM ; ^
INSERT INTO CADCLI (MEXER) VALUES ('2014');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE) VALUES (1, 'PREFEITURA', '1', 101, '0101');
INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0101', 'Gabinete');
INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0202', 'Fundo Municipal de Saúde, Saneamento Básico e Vigilância Sanitária do Município.');
INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0303', 'Sem Orçamento');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO) VALUES (1, 1, 'N', '0101', '33190110');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO) VALUES (2, 1, 'N', '0202', '33190110');
INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME, TIPO, DATA) VALUES (1, '123.456.789-09', 'ANA PREFEITA', '1', '2014-01-02');
INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME, TIPO) VALUES (2, '529.982.247-25', 'BRUNO SEM TIPO', NULL);
ALTER SEQUENCE GEN_TCEPI_AGENTEPOLITICO_ID RESTART WITH 10;
)";

// The name of unit 0202, as long as the column holds: searches show it whole.
const QString kLongName = QString::fromUtf8(
    "Fundo Municipal de Saúde, Saneamento Básico e Vigilância Sanitária do Município.");

// The database lives for the whole suite in s_suite, while gtest builds a new fixture object, and
// so a new prompter, for each test, so message lists always start empty.
class RegistryTest : public ::testing::Test
{
protected:
    // Creates registry.fdb once with kData as its fixture; the E_RECUSADO exception and the
    // AGENTE_TESTE trigger it defines let a test make the database refuse a save just by typing a
    // name.
    static void SetUpTestSuite()
    {
        s_suite = test::CreatedDatabase::forSuite(
            QStringLiteral("registry.fdb"), data::SchemaScripts::suite(),
            test::CreatedDatabase::fixture(kData, QStringLiteral("dados")));
    }
    // Destroys the CreatedDatabase when the suite ends rather than at static destruction.
    static void TearDownTestSuite() { s_suite.reset(); }

    // Fills every field an agent save needs with fixed values (kind 5, registered 4 March 2014)
    // and varies only the name, which alone decides whether the trigger refuses the row.
    static void typeAgent(AgentRegistry &agents, const QString &name)
    {
        data::DataSet &r = agents.record();
        r.setValue(QStringLiteral("CPF"), QStringLiteral("987.654.321-00"));
        r.setValue(QStringLiteral("NOME"), name);
        r.setValue(QStringLiteral("TIPO"), QStringLiteral("5"));
        r.setValue(QStringLiteral("DATA"), QDate(2014, 3, 4));
        r.setValue(QStringLiteral("EMAIL"), QStringLiteral("sec@cidade.pi.gov.br"));
    }

    // Records messages instead of showing them; clear() between steps makes each assertion cover
    // only the messages of one action.
    shell::ScriptedPrompter prompter;
    static std::unique_ptr<test::CreatedDatabase> s_suite;
};

// The static member's definition; it stays null until SetUpTestSuite fills it.
std::unique_ptr<test::CreatedDatabase> RegistryTest::s_suite;

} // namespace

TEST_F(RegistryTest, AgentIsSavedUnderTheDatabaseCodeAndARefusalKeepsWhatWasTyped)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    AgentRegistry agents(s_suite->db(), prompter);
    agents.open();
    // The two agents come from kData; agent 2's NULL TIPO reaches the list and reads as an empty
    // string.
    EXPECT_EQ(agents.list().rowCount(), 2);
    EXPECT_EQ(agents.list().value(1, QStringLiteral("TIPO")).toString(), QString());

    // Required fields, in order.
    agents.insert();
    EXPECT_TRUE(agents.isEditing());
    // ok() reports only the first missing field and posts one message per call, so three calls
    // give three messages in the order CPF, NOME, TIPO.
    EXPECT_EQ(agents.ok(), AgentRegistry::Field::Cpf);
    agents.record().setValue(QStringLiteral("CPF"), QStringLiteral("987.654.321-00"));
    EXPECT_EQ(agents.ok(), AgentRegistry::Field::Nome);
    agents.record().setValue(QStringLiteral("NOME"), QStringLiteral("X"));
    EXPECT_EQ(agents.ok(), AgentRegistry::Field::Tipo);
    EXPECT_EQ(prompter.texts(), QStringList({"É Obrigatorio Preencher o Campo CPF!",
                                             "É Obrigatorio Preencher o Campo NOME!",
                                             "É Obrigatorio Preencher o Campo TIPO!"}));
    prompter.clear();

    // Refused by the database: the user hears which agent and why; nothing typed is lost.
    typeAgent(agents, QStringLiteral("RECUSADO"));
    // ok() returns None both on a save and on a refusal; the refusal shows only in the message and
    // in the register still editing.
    EXPECT_EQ(agents.ok(), AgentRegistry::Field::None);
    ASSERT_EQ(prompter.texts().size(), 1);
    EXPECT_TRUE(
        prompter.texts().first().startsWith("O agente político \"RECUSADO\" não foi gravado"));
    // The text raised by the AGENTE_TESTE trigger is passed on inside the user's message.
    EXPECT_TRUE(prompter.texts().first().contains("agente recusado pelo banco"));
    EXPECT_TRUE(agents.isEditing());
    EXPECT_EQ(agents.record().value(QStringLiteral("EMAIL")).toString(), "sec@cidade.pi.gov.br");
    EXPECT_EQ(s_suite->rows("SELECT COUNT(*) FROM TCEPI_AGENTEPOLITICO"), QStringList({"2"}));

    // Corrected and saved: the database's code, never 0 (the refused attempt used up 11).
    agents.record().setValue(QStringLiteral("NOME"), QStringLiteral("CARLA SECRETARIA"));
    EXPECT_EQ(agents.ok(), AgentRegistry::Field::None);
    EXPECT_FALSE(agents.isEditing());
    // The value 12 is two draws past the restart value of 10 set in kData: one draw went to the
    // refused insert, the other to this save.
    EXPECT_EQ(agents.loadedCode(), 12);
    // A save reloads the list, which now holds three agents.
    EXPECT_EQ(agents.list().rowCount(), 3);
    EXPECT_EQ(
        s_suite->rows("SELECT CODIGO, NOME, TIPO FROM TCEPI_AGENTEPOLITICO WHERE CODIGO = 12"),
        QStringList({"12|CARLA SECRETARIA|5"}));

    // Altered, then cancelled: the database keeps the saved name.
    ASSERT_TRUE(agents.alter());
    agents.record().setValue(QStringLiteral("NOME"), QStringLiteral("OUTRO NOME"));
    agents.cancel();
    // cancel() puts back the values last loaded from the database, not the ones typed during the
    // edit.
    EXPECT_EQ(agents.record().value(QStringLiteral("NOME")).toString(), "CARLA SECRETARIA");

    // Navigation in code order; next on the last agent stays there.
    ASSERT_TRUE(agents.first());
    EXPECT_EQ(agents.loadedCode(), 1);
    ASSERT_TRUE(agents.last());
    EXPECT_EQ(agents.loadedCode(), 12);
    // next() on the last agent keeps the position.
    agents.next();
    EXPECT_EQ(agents.loadedCode(), 12);
    // From code 12, prior() reaches 2, because the refused code 11 never produced a row.
    agents.prior();
    EXPECT_EQ(agents.loadedCode(), 2);

    // Deleted at once, without a question.
    ASSERT_TRUE(agents.load(12));
    EXPECT_TRUE(agents.remove());
    EXPECT_EQ(s_suite->rows("SELECT COUNT(*) FROM TCEPI_AGENTEPOLITICO"), QStringList({"2"}));
}

TEST_F(RegistryTest, SearchesListAgentsAndUnitsByCodeAndName)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    AgentRegistry agents(s_suite->db(), prompter);
    // With the second argument false, the text is matched inside names: "PREF" hits only ANA
    // PREFEITA.
    agents.search(QStringLiteral("PREF"), false);
    EXPECT_EQ(agents.list().rowCount(), 1);
    // The counter text is built from the number of rows in the list.
    EXPECT_EQ(agents.counterText(), ".: 1 Registros encontrados.");
    agents.search(QStringLiteral("abc"), true); // not a code: nobody
    EXPECT_EQ(agents.list().rowCount(), 0);
    // An empty text lists every agent; there are two because the first test deleted its agent.
    agents.search(QString(), true);
    EXPECT_EQ(agents.list().rowCount(), 2);

    // The search dialog lists only agents with a kind, whatever the option.
    AgentSearch search(s_suite->db());
    // Only ANA PREFEITA has a TIPO, so an empty text gives one row under every option.
    for (auto option : {AgentSearch::Option::Code, AgentSearch::Option::StartsWith,
                        AgentSearch::Option::Contains}) {
        search.search(option, QString());
        EXPECT_EQ(search.dataSet().rowCount(), 1);
    }
    // StartsWith fails because the name begins with ANA; Contains then finds it even though the
    // text is lower case.
    search.search(AgentSearch::Option::StartsWith, QStringLiteral("prefeita"));
    EXPECT_EQ(search.dataSet().rowCount(), 0);
    search.search(AgentSearch::Option::Contains, QStringLiteral("prefeita"));
    ASSERT_TRUE(search.current());
    EXPECT_EQ(search.current()->CPF, "123.456.789-09");
    // The status text keeps its leading space and counts from 1.
    EXPECT_EQ(search.statusText(), " Registro 1 de 1");

    // The entity's own unit (0101) is always offered; 0303 has no budget.
    UnitSearch units(s_suite->db(), QStringLiteral("2014"));
    // Collects each row of the unit search as "UNIDADE|NOME" so a whole result can be compared in
    // one check.
    auto found = [&units] {
        QStringList rows;
        for (int i = 0; i < units.dataSet().rowCount(); ++i)
            rows << units.dataSet().value(i, QStringLiteral("UNIDADE")).toString() + '|' +
                        units.dataSet().value(i, QStringLiteral("NOME")).toString();
        return rows;
    };
    // 0202 matches the code filter; 0101 also appears because TABEMPRESA gives it as the entity's
    // unit.
    units.search(UnitSearch::Option::Code, QStringLiteral("02"));
    EXPECT_EQ(found(), QStringList({"0101|Gabinete", "0202|" + kLongName}));
    // "orçamento" appears only in 0303's name, and 0303 has no DESDIS row, so only the
    // always-offered 0101 remains.
    units.search(UnitSearch::Option::Contains, QStringLiteral("orçamento"));
    EXPECT_EQ(found(), QStringList({"0101|Gabinete"}));
    // An empty StartsWith text lists every budgeted unit, which leaves 0303 out.
    units.search(UnitSearch::Option::StartsWith, QString());
    EXPECT_EQ(found(), QStringList({"0101|Gabinete", "0202|" + kLongName}));
}

TEST_F(RegistryTest, TermsLookUpAgentAndUnitRefuseAnEndBeforeTheStartAndFillEveryUnit)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // The Ordenador kind writes to TCEPI_ORDENADOR; units are looked up for exercise 2014.
    TermRegistry terms(s_suite->db(), prompter, TermRegistry::Kind::Ordenador,
                       QStringLiteral("2014"));
    terms.open();
    terms.insert();
    data::DataSet &r = terms.record();

    // An agent without a kind, and a unit without a budget, are not found.
    r.setValue(QStringLiteral("CODIGO_AG"), 2);
    // Agent 2 has no TIPO, so the lookup fails: the code is cleared and one message is posted.
    EXPECT_FALSE(terms.agentLeft());
    EXPECT_TRUE(r.value(QStringLiteral("CODIGO_AG")).isNull());
    r.setValue(QStringLiteral("UNIDADE"), QStringLiteral("0303"));
    // 0303 has no DESDIS row and is refused in the same way, with the second message.
    EXPECT_FALSE(terms.unitLeft());
    EXPECT_TRUE(r.value(QStringLiteral("UNIDADE")).isNull());
    EXPECT_EQ(prompter.texts(), QStringList({"Código do Agente Político não Encontrada!",
                                             "Unidade Orçamentária não Encontrada!"}));
    prompter.clear();

    r.setValue(QStringLiteral("CODIGO_AG"), 1);
    EXPECT_TRUE(terms.agentLeft());
    // A successful lookup copies the agent's name and, below, the unit's full name into the
    // record.
    EXPECT_EQ(r.value(QStringLiteral("NOME")).toString(), "ANA PREFEITA");
    r.setValue(QStringLiteral("UNIDADE"), QStringLiteral("0202"));
    EXPECT_TRUE(terms.unitLeft());
    EXPECT_EQ(r.value(QStringLiteral("NOME_UNIDADE")).toString(), kLongName);

    r.setValue(QStringLiteral("DTINI"), QDate(2014, 3, 10));
    r.setValue(QStringLiteral("DTFIM"), QDate(2014, 3, 1));
    // An end date before the start date is refused, and the term stays open for correction.
    EXPECT_FALSE(terms.ok());
    EXPECT_TRUE(terms.isEditing());
    EXPECT_EQ(prompter.texts(), QStringList({"A Data Final não pode ser anterior à Data Início!"}));
    r.setValue(QStringLiteral("DTFIM"), QDate(2014, 3, 25));
    ASSERT_TRUE(terms.ok());
    // Dates come back in ISO form.
    EXPECT_EQ(s_suite->rows("SELECT CODIGO_AG, UNIDADE, DTINI, DTFIM FROM TCEPI_ORDENADOR"),
              QStringList({"1|0202|2014-03-10|2014-03-25"}));

    // Fill-all from the term on screen: it takes the first unit, a new term each other one;
    // an empty end stays empty.
    prompter.clear();
    // Questions raised during fillAll get answer 1.
    prompter.setDefaultAnswer(1);
    ASSERT_TRUE(terms.alter());
    // The end date is cleared before fillAll, so both stored terms below have a null end.
    r.setValue(QStringLiteral("DTFIM"), QVariant());
    ASSERT_TRUE(terms.fillAll());
    EXPECT_EQ(prompter.texts().last(), "Ordenadores de Despesa Cadastrados Com Sucesso!");
    // The term on screen, on 0202, is reused, and 0101 gets a new row; both take its agent and
    // start date.
    EXPECT_EQ(s_suite->rows("SELECT CODIGO_AG, UNIDADE, DTINI, COALESCE(DTFIM, 'null') FROM "
                            "TCEPI_ORDENADOR ORDER BY UNIDADE"),
              QStringList({"1|0101|2014-03-10|null", "1|0202|2014-03-10|null"}));
    EXPECT_EQ(terms.list().rowCount(), 2);

    // Leaves TCEPI_ORDENADOR empty, which the last test starts from.
    ASSERT_TRUE(terms.deleteAll());
    EXPECT_EQ(s_suite->rows("SELECT COUNT(*) FROM TCEPI_ORDENADOR"), QStringList({"0"}));
    EXPECT_EQ(terms.list().rowCount(), 0);
}

// What the registers hold is what the delivery sends: an agent registered in March and the
// term given in March appear in March's registers.
TEST_F(RegistryTest, ChangesReachTheDeliveredLayouts)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    AgentRegistry agents(s_suite->db(), prompter);
    agents.insert();
    typeAgent(agents, QStringLiteral("DIANA SECRETARIA"));
    ASSERT_EQ(agents.ok(), AgentRegistry::Field::None);
    // The code the database gave DIANA, used to look her up for the term.
    const int code = agents.loadedCode();

    TermRegistry terms(s_suite->db(), prompter, TermRegistry::Kind::Ordenador,
                       QStringLiteral("2014"));
    terms.insert();
    // DIANA has kind 5, so the agent search returns her.
    terms.setAgent(AgentSearch::find(s_suite->db(), code));
    terms.setUnit(terms.unitSearch().find(QStringLiteral("0101")));
    // No end date is set; the term is delivered with its start date.
    terms.record().setValue(QStringLiteral("DTINI"), QDate(2014, 3, 15));
    ASSERT_TRUE(terms.ok());

    test::TempDir out;
    sagres::RunContext run;
    run.exerciseYear = QStringLiteral("2014");
    // Period "03" of 2014, the month of both the agent's registration and the term's start.
    run.period = *sagres::Period::fromText(QStringLiteral("03"), run.yearNumber());
    sagres::SqlQueryRunner queries(s_suite->db());
    sagres::ErrorLog log;
    sagres::StatusList status;
    sagres::RunMonitor quiet;
    sagres::LayoutRunner runner(run, log, status, queries, quiet);
    const QString file = QDir(out.path()).filePath(QStringLiteral("doc.xml"));
    {
        sagres::DocumentWriter doc(file, QStringLiteral("http://court.test"));
        doc.beginRoot(QStringLiteral("aux:CadastrosAuxiliares"),
                      QStringLiteral("cadastrosAuxiliares"), {});
        sagres::AgentePolitico agentLayout;
        sagres::Ordenador termLayout;
        // Both layouts write into the same CadastrosAuxiliares section of one document.
        runner.run(agentLayout, QStringLiteral("CadastrosAuxiliares"), doc);
        runner.run(termLayout, QStringLiteral("CadastrosAuxiliares"), doc);
        doc.commit();
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    EXPECT_TRUE(xml.contains("<aux:nome>DIANA SECRETARIA</aux:nome>"));
    // The CPF is sent as digits only, the unit 0101 padded to six digits, and the date in ISO
    // form; the three elements must be adjacent with this indentation, which ties them to one
    // term.
    EXPECT_TRUE(
        xml.contains("<aux:cpfAgenPolitico>98765432100</aux:cpfAgenPolitico>\n"
                     "    <aux:codigoUnidOrcamentaria>000101</aux:codigoUnidOrcamentaria>\n"
                     "    <aux:dataInicOuFimVigencia>2014-03-15</aux:dataInicOuFimVigencia>"));
}

// The command line's listing: one row per term, an agent without terms on its own row, and
// what the delivery would refuse; CSV quotes what would break a cell.
TEST_F(RegistryTest, ListingShowsEveryTermAndWhatTheDeliveryWouldRefuse)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Replaces the terms with a gestor term that ends before it starts and an ordenador term on
    // 0909, which TABUNIDADE lacks. Renames agent 2 with a semicolon and quotes, and adds agent 40
    // whose name holds CR LF.
    s_suite->exec(
        {"DELETE FROM TCEPI_ORDENADOR", "DELETE FROM TCEPI_GESTOR",
         "INSERT INTO TCEPI_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) "
         "VALUES (1, 1, '0101', '2014-01-02', '2013-12-31')",
         "INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) "
         "VALUES (1, 1, '0909', '2014-01-02')",
         "UPDATE TCEPI_AGENTEPOLITICO SET NOME = 'BRUNO; \"SEM\" TIPO' WHERE CODIGO = 2",
         "INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME, TIPO, DATA) VALUES (40, "
         "'111.444.777-35', 'CARLOS' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'QUEBRADO', '5', "
         "'2014-01-02')"});
    // One row per term, plus one row for each agent without terms.
    const QList<AgentListingRow> rows = AgentListing::read(s_suite->db());
    QStringList lines;
    for (const AgentListingRow &row : rows)
        lines << AgentListing::cells(row).join('|');
    // Kind 1 is shown as PREFEITO, dates as dd/MM/yyyy, and the pending issue closes the row.
    EXPECT_TRUE(lines.contains("1|123.456.789-09|ANA PREFEITA|PREFEITO|02/01/2014|GESTOR|0101|"
                               "Gabinete|02/01/2014|31/12/2013|FIM ANTES DO INICIO"));
    // An unknown unit leaves its name empty; the missing end date leaves an empty cell.
    EXPECT_TRUE(lines.contains("1|123.456.789-09|ANA PREFEITA|PREFEITO|02/01/2014|ORDENADOR|0909||"
                               "02/01/2014||UNIDADE INEXISTENTE"));
    // Agent 2 has no terms, so every term column is empty; its two issues are joined by ", ".
    EXPECT_TRUE(lines.contains("2|529.982.247-25|BRUNO; \"SEM\" TIPO|||||||"
                               "|TIPO INVALIDO, SEM DATA DE CADASTRO"));
    const QString csv = AgentListing::csv(rows);
    EXPECT_TRUE(csv.startsWith("CODIGO;CPF;NOME;TIPO;CADASTRO;FUNCAO;UNIDADE;NOME_UNIDADE;INICIO;"
                               "FIM;PENDENCIAS\n"));
    // CSV uses ';' as separator and quotes a cell holding ';' or '"', doubling each inner quote.
    EXPECT_TRUE(csv.contains("2;529.982.247-25;\"BRUNO; \"\"SEM\"\" TIPO\";;;;;;;;"));
    // A line break inside a name: quoted in the CSV, a space in the table.
    EXPECT_TRUE(csv.contains("40;111.444.777-35;\"CARLOS\r\nQUEBRADO\";")) << csv.toStdString();
    const QString table = AgentListing::table(rows);
    // One header line plus one line per row, each ending in '\n', so a CR LF inside a name must
    // not add a line.
    EXPECT_EQ(table.count('\n'), rows.size() + 1);
    EXPECT_FALSE(table.contains('\r'));
    EXPECT_TRUE(table.contains("CARLOS QUEBRADO"));
    EXPECT_TRUE(table.startsWith("CODIGO  CPF"));
    // Removes agent 40, leaving the agent table as the earlier tests saw it.
    s_suite->exec({"DELETE FROM TCEPI_AGENTEPOLITICO WHERE CODIGO = 40"});
}
