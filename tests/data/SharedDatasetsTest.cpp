/*
 * Tests TdmDatasets' named datasets and query helpers, and TPCASPDataZOLT's queries, against one
 * suite database created for the whole test suite and filled from kFixture. SetUp creates that
 * database on first use, then gives each test a new TdmDatasets bound to it, whose write-error
 * hook shows messages through a ScriptedPrompter so tests can count and read the translated texts.
 * Since the database is shared and the datasets commit their changes themselves, tests add rows of
 * their own or restore what they change. The cases cover field lists, the computed report header,
 * the signatories, codes assigned by the database, refused deletes, changes and posts,
 * general-purpose queries and recovery after failed engine queries.
 */
#include "data/DataSetError.h"
#include "data/DatabaseError.h"
#include "data/SchemaScripts.h"
#include "data/SqlValue.h"
#include "data/TPCASPDataZOLT.h"
#include "data/TdmDatasets.h"
#include "shell/ScriptedPrompter.h"
#include "shell/WriteErrorHook.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using data::DataSet;
using data::FieldType;
using data::SharedDataSet;
using data::TdmDatasets;
using test::CreatedDatabase;

namespace {

// The client, two entities (the chamber without a CRC), one unit, agent 1 who manages and
// authorizes in that unit (so the database refuses to delete the agent), one reconciliation
// item, one supplier and one published report.
const char *const kFixture[] = {
    "INSERT INTO CADCLI (MEXER, EST, CLNT1, EMPRESA, ENDERE, CGC, PREN, PRE, CONN, CON, TESN, TES) "
    "VALUES ('2016', 'PI', 'PREFEITURA MUNICIPAL DE SÃO JOÃO', 1, 'RUA DA CONCEIÇÃO, 10', "
    "'06.553.564/0001-46', 'JOSÉ PREFEITO', 'PREFEITO', 'ANA CONTADORA', 'CONTADORA', "
    "'RUI TESOUREIRO', 'TESOUREIRO')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, NOME_CONT, "
    "CARGO_CONTADOR, UF_CRC_CONT, CRC_CONT, NOME_TESOU, CARGO_TESOU) VALUES (1, 'PREFEITURA', "
    "'JOSÉ', 'PREFEITO', 'ANA', 'CONTADORA', 'PI', '1234', 'RUI', 'TESOUREIRO')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, NOME_CONT, "
    "CARGO_CONTADOR, UF_CRC_CONT, CRC_CONT, NOME_TESOU, CARGO_TESOU) VALUES (2, 'CÂMARA', "
    "'LIA', 'PRESIDENTE', 'BIA', 'CONTADORA', NULL, NULL, 'LEO', 'TESOUREIRO')",
    "INSERT INTO TABUNIDADE (CODLO, NOME, CODAUDESP) VALUES ('0201', 'SECRETARIA DE SAÚDE', 201)",
    "INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME, UF, TIPO, DATA) "
    "VALUES (0, '12345678909', 'MARIA', 'PI', '1', '2016-01-01')",
    "INSERT INTO TCEPI_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 1, '201', "
    "'2016-01-01')",
    "INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 1, '201', "
    "'2016-01-01')",
    "INSERT INTO SAGRES_CONCILIA (EMPRESA, REF, BANCO, AGENCIA, CONTA, TIPOCONTA, ID, VALOR, "
    "SALDO, DATAFATO) VALUES (1, '01.2016', '001', '01234', '5678', '1', 0, 10.5, 20.25, "
    "'2016-01-31')",
    "INSERT INTO SAGRES_FORNECEDOR (CPFCNPJ, REF, NOME) VALUES ('06553564000146', '01.2016', "
    "'FORNECEDOR')",
    "INSERT INTO TAB_TRANSP_WEB (CODIGO, EXERCICIO, ENTIDADE, GRUPO, CODIGOREL) "
    "VALUES (0, '2016', 1, 'PRESTACAO', 'ANX15')",
};

// Lines are separated by bare '\r'; the constraint name follows the final colon, so tests compare
// with startsWith and look for the name separately.
const QString kForeignKeyMessage = QStringLiteral(
    "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
    "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:");

// One suite database for the file; the tests write rows of their own or put back what they
// change, because the datasets apply their changes in transactions of their own.
class SharedDatasets : public ::testing::Test
{
protected:
    // Drops the shared database once the last test of the suite has run.
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override
    {
        // Checked before anything else so no database is created without a Firebird target.
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        // Only the first test to run creates and fills the database; later tests see it with
        // whatever earlier tests left in it.
        if (!s_suite) {
            s_suite = std::make_unique<CreatedDatabase>(QStringLiteral("ZOLT2016.FDB"),
                                                        data::SchemaScripts::suite());
            QStringList statements;
            for (const char *sql : kFixture)
                statements << QString::fromUtf8(sql);
            // The fixture inserts registry rows with CODIGO 0, yet the tests read them back as
            // code 1, so the database assigns those codes.
            s_suite->exec(statements);
        }
        // The lambda fetches the shared connection each time it is called instead of holding a
        // copy.
        m_datasets = std::make_unique<TdmDatasets>([] { return s_suite->db(); });
        // Messages the hook would show are recorded by m_prompter, which is new for each test, so
        // message counts start at zero.
        m_datasets->setWriteErrorHook(shell::WriteErrorHook::make(m_prompter, nullptr));
    }

    static QStringList rows(const QString &sql) { return s_suite->rows(sql); }

    static QStringList fieldNames(const DataSet &dataSet)
    {
        QStringList names;
        for (const auto &field : dataSet.fields())
            names << field.name;
        return names;
    }

    // Renders each row as its values joined by '|', with "null" for a null value, so whole rows
    // can be compared as strings.
    static QStringList values(const DataSet &dataSet)
    {
        QStringList lines;
        for (int row = 0; row < dataSet.rowCount(); ++row) {
            QStringList line;
            for (int f = 0; f < dataSet.fieldCount(); ++f) {
                const QVariant value = dataSet.value(row, f);
                line << (value.isNull() ? QStringLiteral("null") : value.toString());
            }
            lines << line.join(QLatin1Char('|'));
        }
        return lines;
    }

    // Shared by every test in the suite; created in SetUp and reset in TearDownTestSuite.
    static std::unique_ptr<CreatedDatabase> s_suite;
    shell::ScriptedPrompter m_prompter;
    std::unique_ptr<TdmDatasets> m_datasets;
};

std::unique_ptr<CreatedDatabase> SharedDatasets::s_suite;

TEST_F(SharedDatasets, EachNamedDatasetOpensWithItsFields)
{
    const QVariantMap one{{QStringLiteral("CODIGO"), 1}};
    const QStringList term{"CODIGO",  "CODIGO_AG",    "CPF",   "NOME",
                           "UNIDADE", "NOME_UNIDADE", "DTINI", "DTFIM"};
    struct Case
    {
        SharedDataSet *dataSet;
        QVariantMap params;
        // Only this many leading fields are compared, so a dataset may carry further fields after
        // them.
        QStringList fields; // the leading fields, in order
        int rows;
    };
    // Three signatory rows are the two entities plus the consolidated row; the agent registers are
    // opened with CODIGO 1, the agent the fixture inserted first.
    const QList<Case> cases = {
        {&m_datasets->cdsAGENTE(),
         one,
         {"CODIGO", "CPF", "RG", "ORGAO", "NOME", "MUNICIPIO", "UF", "EMAIL", "TIPO", "DATA"},
         1},
        {&m_datasets->cdsGESTOR(), one, term, 1},
        {&m_datasets->cdsORDENADOR(), one, term, 1},
        {&m_datasets->CdsEntidade(), {}, {"EMPRESA", "NOME", "TIPO", "CODAUDESP"}, 2},
        {&m_datasets->cdsCadCli(), {}, {"MEXER", "EST", "CLNT1"}, 1},
        {&m_datasets->cdsCli(), {}, {"MEXER", "EST", "CLNT1"}, 1},
        {&m_datasets->cdsASSINAR(),
         {},
         {"EMPRESA", "NOME", "NOME_AUTORID", "CARGO_AUTORID", "NOME_CONT", "CARGO_CONTADOR",
          "NOME_TESOU", "CARGO_TESOU"},
         3},
        {&m_datasets->cdsCONCILIA(),
         {},
         {"EMPRESA", "REF", "BANCO", "AGENCIA", "CONTA", "TIPOCONTA", "ID", "TIPOCONCILIA",
          "DESCRICAO", "DATAFATO", "CHEQUE", "DOC", "VALOR", "SALDO"},
         1},
        {&m_datasets->cdsFORNECEDOR(),
         {},
         {"CPFCNPJ", "REF", "NOME", "ENDERECO", "NUMERO", "BAIRRO", "CEP", "FONE", "TIPO", "UF",
          "CIDADE"},
         1},
        {&m_datasets->DSTABWEB(), {}, {"CODIGO", "EXERCICIO", "ENTIDADE", "GRUPO"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dataSet->objectName().toStdString());
        c.dataSet->open(c.params);
        // mid(0, n) takes the first n field names, matching the prefix given in the case.
        EXPECT_EQ(fieldNames(*c.dataSet).mid(0, c.fields.size()), c.fields);
        EXPECT_EQ(c.dataSet->rowCount(), c.rows);
    }

    DataSet &agent = m_datasets->cdsAGENTE();
    EXPECT_EQ(agent.field(QStringLiteral("CODIGO")).type, FieldType::Integer);
    EXPECT_EQ(agent.field(QStringLiteral("DATA")).type, FieldType::Date);
    DataSet &reconciliation = m_datasets->cdsCONCILIA();
    for (const char *name : {"ID", "VALOR", "SALDO"})
        EXPECT_EQ(reconciliation.field(QString::fromLatin1(name)).type, FieldType::Float) << name;
    EXPECT_EQ(reconciliation.field(QStringLiteral("DATAFATO")).type, FieldType::Date);
    // The term registers show the agent's and the unit's names (WIN1252 text read back whole).
    EXPECT_EQ(values(m_datasets->cdsGESTOR()),
              QStringList{"1|1|12345678909|MARIA|201|SECRETARIA DE SAÚDE|2016-01-01|null"});
}

TEST_F(SharedDatasets, ReportHeaderPunctuatesTheCnpjAndNamesTheYear)
{
    const QString prefix = QStringLiteral("RUA DA CONCEIÇÃO, 10  -  CNPJ: ");
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("06.553.564/0001-46"), QStringLiteral("06.553.564/0001-46")},
        {QStringLiteral("06553564000146"), QStringLiteral("06.553.564/0001-46")},
        {QStringLiteral("06.553.564000146"), QStringLiteral("06.553.564/0001-46")},
    };
    SharedDataSet &header = m_datasets->cdsCabRel();
    // The stored CNPJ is punctuated, bare (14 digits) or only partly punctuated, and each must
    // come out as 06.553.564/0001-46.
    for (const auto &[stored, shown] : cases) {
        s_suite->exec({QStringLiteral("UPDATE CADCLI SET CGC = '%1'").arg(stored)});
        // Reopened after each update so END_CGC is computed from the CGC just stored.
        header.open();
        ASSERT_EQ(header.rowCount(), 1);
        EXPECT_EQ(header.value(0, QStringLiteral("END_CGC")).toString(), prefix + shown)
            << stored.toStdString();
    }
    // Restores the fixture's CGC for later tests; the header keeps the rows of its last open, so
    // the checks below still read that row.
    s_suite->exec({QStringLiteral("UPDATE CADCLI SET CGC = '06.553.564/0001-46'")});
    EXPECT_EQ(header.value(0, QStringLiteral("ANO")).toString(),
              QStringLiteral("Orçamento Programa     -     Exercício de  2016"));
    // Every column of the client record comes first.
    EXPECT_EQ(header.value(0, QStringLiteral("CLNT1")).toString(),
              QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO"));
    // END_CGC and ANO are the last two fields, after the client record's columns.
    EXPECT_EQ(fieldNames(header).mid(header.fieldCount() - 2), (QStringList{"END_CGC", "ANO"}));
}

TEST_F(SharedDatasets, SignatoriesAreTheEntitiesAndTheConsolidatedRow)
{
    SharedDataSet &signatories = m_datasets->cdsASSINAR();
    signatories.open();
    // Sorted by EMPRESA so the consolidated row, numbered 0 and built from CADCLI's names, comes
    // first.
    signatories.setSort({{QStringLiteral("EMPRESA")}});
    // Without a CRC the accountant's title is null, as the database joins the texts.
    EXPECT_EQ(values(signatories),
              (QStringList{"0|CONSOLIDADO|JOSÉ PREFEITO|PREFEITO|ANA CONTADORA|CONTADORA|"
                           "RUI TESOUREIRO|TESOUREIRO",
                           "1|PREFEITURA|JOSÉ|PREFEITO|ANA|CONTADORA CRC-PI-1234|RUI|TESOUREIRO",
                           "2|CÂMARA|LIA|PRESIDENTE|BIA|null|LEO|TESOUREIRO"}));
}

TEST_F(SharedDatasets, NewRegistryRowsStartWithCodeZeroAndGetTheDatabasesCode)
{
    struct Case
    {
        SharedDataSet *dataSet;
        QString table;
        QVariantMap values;
    };
    const QList<Case> cases = {
        {&m_datasets->cdsAGENTE(),
         QStringLiteral("TCEPI_AGENTEPOLITICO"),
         {{QStringLiteral("NOME"), QStringLiteral("JOÃO")}}},
        {&m_datasets->cdsGESTOR(),
         QStringLiteral("TCEPI_GESTOR"),
         {{QStringLiteral("CODIGO_AG"), 1}, {QStringLiteral("UNIDADE"), QStringLiteral("201")}}},
        {&m_datasets->cdsORDENADOR(),
         QStringLiteral("TCEPI_ORDENADOR"),
         {{QStringLiteral("CODIGO_AG"), 1}, {QStringLiteral("UNIDADE"), QStringLiteral("201")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        // Opened with CODIGO -1 before a new row is added.
        c.dataSet->open({{QStringLiteral("CODIGO"), -1}});
        // Row -1 posts a new row; only the case's values are given, and CODIGO reads 0 until the
        // updates are applied.
        ASSERT_TRUE(c.dataSet->post(-1, c.values));
        EXPECT_EQ(c.dataSet->value(QStringLiteral("CODIGO")), QVariant(0));
        ASSERT_TRUE(c.dataSet->applyUpdates().ok());
        const int code = c.dataSet->value(QStringLiteral("CODIGO")).toInt();
        // Above 1 because code 1 is already held by the fixture's row.
        EXPECT_GT(code, 1);
        EXPECT_EQ(
            rows(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO = %2").arg(c.table).arg(code)),
            QStringList{"1"});
    }
    // Successful inserts must not show any message.
    EXPECT_TRUE(m_prompter.shown().isEmpty());
}

TEST_F(SharedDatasets, RefusedDeleteIsTranslatedAndTheRowShowsAgain)
{
    SharedDataSet &agents = m_datasets->cdsAGENTE();
    agents.open({{QStringLiteral("CODIGO"), 1}});
    // Agent 1 is referenced by the fixture's manager and authorizer rows, so the database refuses
    // this delete when it is applied.
    agents.remove(0);
    ASSERT_EQ(agents.rowCount(), 0);

    EXPECT_FALSE(agents.applyUpdates().ok());

    ASSERT_EQ(m_prompter.shown().size(), 1);
    EXPECT_TRUE(m_prompter.shown()[0].text.startsWith(kForeignKeyMessage));
    EXPECT_TRUE(m_prompter.shown()[0].text.contains(QStringLiteral("FK_TCEPI_")));
    // After the refusal the removed row is back as Unchanged with its values, nothing is left
    // pending and the database still holds MARIA.
    ASSERT_EQ(agents.rowCount(), 1);
    EXPECT_EQ(agents.rowState(0), DataSet::RowState::Unchanged);
    EXPECT_EQ(agents.value(0, QStringLiteral("NOME")).toString(), QStringLiteral("MARIA"));
    EXPECT_FALSE(agents.hasPendingChanges());
    EXPECT_EQ(rows(QStringLiteral("SELECT NOME FROM TCEPI_AGENTEPOLITICO WHERE CODIGO = 1")),
              QStringList{"MARIA"});
}

// Registers and the general-purpose datasets translate a refused change and keep the user's
// values for another attempt.
TEST_F(SharedDatasets, RefusedChangeIsTranslatedAndKeepsTheUsersValues)
{
    auto &aux = m_datasets->cdsAUX();
    // The three general-purpose datasets are given the same query and update table so each applies
    // a change to TCEPI_ORDENADOR row 1.
    aux.setCommandText(QStringLiteral("SELECT * FROM TCEPI_ORDENADOR WHERE CODIGO = 1"));
    aux.setUpdateTable(QStringLiteral("TCEPI_ORDENADOR"), {QStringLiteral("CODIGO")});
    auto &aux1 = m_datasets->cdsAUX1();
    aux1.setCommandText(aux.commandText());
    aux1.setUpdateTable(QStringLiteral("TCEPI_ORDENADOR"), {QStringLiteral("CODIGO")});
    auto &auxRp = m_datasets->cdsAUX_RP();
    auxRp.setCommandText(aux.commandText());
    auxRp.setUpdateTable(QStringLiteral("TCEPI_ORDENADOR"), {QStringLiteral("CODIGO")});
    // cdsGESTOR takes its CODIGO from this parameter when opened without parameters below.
    m_datasets->cdsGESTOR().setParam(QStringLiteral("CODIGO"), 1);

    for (SharedDataSet *dataSet : {&aux, &aux1, &auxRp, &m_datasets->cdsGESTOR()}) {
        SCOPED_TRACE(dataSet->objectName().toStdString());
        // Cleared for each dataset so exactly one message is expected per refusal.
        m_prompter.clear();
        dataSet->open();
        // Agent 999 does not exist, so applying the change breaks a foreign key.
        ASSERT_TRUE(dataSet->post(0, {{QStringLiteral("CODIGO_AG"), 999}}));

        EXPECT_FALSE(dataSet->applyUpdates().ok());

        ASSERT_EQ(m_prompter.texts().size(), 1);
        EXPECT_TRUE(m_prompter.texts()[0].startsWith(kForeignKeyMessage));
        // The refused row stays Modified with 999, ready for another attempt.
        EXPECT_EQ(dataSet->rowState(0), DataSet::RowState::Modified);
        EXPECT_EQ(dataSet->value(0, QStringLiteral("CODIGO_AG")), QVariant(999));
    }
    // The manager row still points at agent 1, so nothing of the refused change reached the
    // database.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_AG FROM TCEPI_GESTOR WHERE CODIGO = 1")),
              QStringList{"1"});
}

TEST_F(SharedDatasets, RefusedPostOfAPublishedReportIsTranslatedOnceAndAbandoned)
{
    SharedDataSet &published = m_datasets->DSTABWEB();
    published.open();
    // CODIGOREL here is 17 characters, longer than the column allows in this test's setup, and
    // "dois" below is not a number for ENTIDADE.
    const QVariantMap tooLong{{QStringLiteral("CODIGO"), 0},
                              {QStringLiteral("CODIGOREL"), QStringLiteral("ANX15-ANX16-ANX17")}};

    EXPECT_FALSE(published.post(-1, tooLong));
    EXPECT_FALSE(published.post(0, {{QStringLiteral("ENTIDADE"), QStringLiteral("dois")}}));

    ASSERT_EQ(m_prompter.texts().size(), 2); // one message per refused post
    for (const QString &text : m_prompter.texts())
        EXPECT_TRUE(text.startsWith(QStringLiteral("Ocorreram Problemas...\r")))
            << text.toStdString();
    // Both posts are abandoned: the row count, the pending state and ENTIDADE are as before.
    EXPECT_EQ(published.rowCount(), 1);
    EXPECT_FALSE(published.hasPendingChanges());
    EXPECT_EQ(published.value(0, QStringLiteral("ENTIDADE")), QVariant(1));

    // A dataset without a post hook leaves the refusal to its caller.
    SharedDataSet &entities = m_datasets->CdsEntidade();
    entities.open();
    // CdsEntidade has no post hook, so its refusal arrives as a DataSetError and adds no message.
    EXPECT_THROW(entities.post(0, {{QStringLiteral("EMPRESA"), QStringLiteral("x")}}),
                 data::DataSetError);
    EXPECT_EQ(m_prompter.texts().size(), 2);
}

TEST_F(SharedDatasets, GeneralPurposeQueriesRunOnTheSuiteConnection)
{
    // Named parameters :C and :E are bound from the map; the result is the affected row count, one
    // for entity 2.
    EXPECT_EQ(m_datasets->qrAtualiza(
                  QStringLiteral("UPDATE TABEMPRESA SET CODLO_TCE = :C WHERE "
                                 "EMPRESA = :E"),
                  {{QStringLiteral("C"), QStringLiteral("7")}, {QStringLiteral("E"), 2}}),
              1);
    // CADCLI has a single row, so the join yields one row for entity 2, with the code just written
    // and the client's state.
    QSqlQuery query = m_datasets->qrAux(
        QStringLiteral(
            "SELECT T.CODLO_TCE, C.EST FROM TABEMPRESA T, CADCLI C WHERE T.EMPRESA = :E"),
        {{QStringLiteral("E"), 2}});
    ASSERT_TRUE(query.next());
    EXPECT_EQ(data::SqlValue::read(query, 0).toString(), QStringLiteral("7"));
    EXPECT_EQ(data::SqlValue::read(query, 1).toString(), QStringLiteral("PI"));

    // A refused statement carries the engine's own text, for the error translation.
    try {
        // The delete breaks the agent's foreign keys, and the DatabaseError keeps the constraint
        // name from the engine's text.
        m_datasets->qrAtualiza(QStringLiteral("DELETE FROM TCEPI_AGENTEPOLITICO WHERE CODIGO = 1"));
        ADD_FAILURE() << "the delete should have been refused";
    } catch (const data::DatabaseError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("FK_TCEPI_"))) << error.what();
    }
    EXPECT_THROW(m_datasets->qrAux(QStringLiteral("SELECT NADA FROM CADCLI")), data::DatabaseError);
}

// The engine's data access: a failed query reaches the caller unchanged and leaves nothing
// behind, so the next query on either database works. (Any Firebird database will do as the
// plan database here.)
TEST_F(SharedDatasets, EngineQueriesRecoverAfterAFailure)
{
    // Lets the test make the plan database's locator throw on demand.
    bool planReachable = true;
    data::TPCASPDataZOLT access(
        s_suite->db(),
        [&planReachable] {
            if (!planReachable)
                throw data::DatabaseError(QStringLiteral("Banco do plano inacessível."));
            // The suite database itself serves as the plan database here.
            return s_suite->location();
        },
        test::FirebirdTestTarget::credentials());
    const QString good = QStringLiteral("SELECT EST, MEXER FROM CADCLI");
    const QString bad = QStringLiteral("SELECT NADA FROM CADCLI");

    // Two rounds show that a failed query on either database leaves the next queries working.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_THROW(access.ConsultaPCASP(bad), data::DatabaseError);
        EXPECT_THROW(access.ConsultaSistema(bad), data::DatabaseError);
        const pcasp::PCASPResultTable plan = access.ConsultaPCASP(good);
        ASSERT_EQ(plan.rowCount(), 1);
        EXPECT_EQ(plan.text(0, QStringLiteral("est")), QStringLiteral("PI"));
        const pcasp::PCASPResultTable suite = access.ConsultaSistema(good);
        ASSERT_EQ(suite.rowCount(), 1);
        EXPECT_EQ(suite.text(0, QStringLiteral("MEXER")), QStringLiteral("2016"));
    }
    // The locator now throws, and ConsultaPCASP passes that DatabaseError on; once reachable again
    // the plan query works.
    planReachable = false;
    EXPECT_THROW(access.ConsultaPCASP(good), data::DatabaseError);
    planReachable = true;
    EXPECT_EQ(access.ConsultaPCASP(good).rowCount(), 1);
    // Failures on the plan side do not close the suite connection.
    EXPECT_TRUE(s_suite->db().isOpen()) << "the suite connection stays open";
}

} // namespace
