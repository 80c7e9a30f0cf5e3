/*
 * Checks the suite schema itself. It covers the object list the program uses, the version row,
 * keys assigned by the database, constraint names in errors, the maintenance lock, the annulment
 * limit, mixed text and number comparisons, and WIN1252 text. The type-fit rules are tested alone,
 * with no database. Every other test shares one database built from SchemaScripts::suite(). Tests
 * that write open a Scratch, whose transaction is rolled back when it leaves scope.
 */
#include "SchemaCatalog.h"
#include "SchemaChecklist.h"
#include "data/SchemaScripts.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"

#include <QFile>

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using test::CreatedDatabase;
using test::SchemaCatalog;
using test::SchemaChecklist;

namespace {

// One suite database for the whole file; each test undoes its rows unless it must commit.
class SuiteSchema : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_suite =
            CreatedDatabase::forSuite(QStringLiteral("ZOLT2016.FDB"), data::SchemaScripts::suite());
    }
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override { ZOLT_REQUIRE_FIREBIRD_TARGET(); }

    static CreatedDatabase &suite() { return *s_suite; }

    // Rolls back whatever the test wrote.
    struct Scratch
    {
        // Declared before a test's writes, so its destructor rolls them back at scope exit, even
        // when an assertion ends the test early.
        Scratch() { suite().db().transaction(); }
        ~Scratch() { suite().db().rollback(); }
    };

    static std::unique_ptr<CreatedDatabase> s_suite;
};

std::unique_ptr<CreatedDatabase> SuiteSchema::s_suite;

// Gives an empty string when the file can't be opened. The entryCount assertion then reports that
// the list was not read.
QString readFixture(const char *path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

TEST(SchemaChecklistRules, TypesFitByFamilyWidthAndNullability)
{
    struct Case
    {
        const char *actual;
        const char *expected;
        bool fits;
    };
    // A wider VARCHAR fits a narrower expected one, and CHAR fits VARCHAR, but a narrower one
    // doesn't fit. Fewer decimals fail, while DOUBLE PRECISION is accepted for NUMERIC. An
    // expected NOT NULL needs NOT NULL in the actual column as well.
    const Case cases[] = {
        {"VARCHAR(12)", "VARCHAR(12)", true},
        {"VARCHAR(20)", "CHAR(2)", true},
        {"VARCHAR(10)", "VARCHAR(12)", false},
        {"INTEGER", "VARCHAR(4)", false},
        {"NUMERIC(15,2)", "NUMERIC(15,2)", true},
        {"NUMERIC(15,0)", "NUMERIC(15,2)", false},
        {"DOUBLE PRECISION", "NUMERIC(15,2)", true},
        {"VARCHAR(15)", "INTEGER", false},
        {"VARCHAR(10)", "VARCHAR(10) NOT NULL", false},
        {"VARCHAR(10) NOT NULL", "VARCHAR(10) NOT NULL", true},
        {"BLOB SUB_TYPE 0", "DATE", false},
    };
    for (const Case &c : cases) {
        const QString actual = QString::fromLatin1(c.actual);
        EXPECT_EQ(
            SchemaChecklist::fits(SchemaChecklist::parseType(actual),
                                  SchemaChecklist::parseType(QString::fromLatin1(c.expected))),
            c.fits)
            << c.actual << " for " << c.expected;
    }
}

TEST_F(SuiteSchema, EveryObjectTheProgramUsesExistsWithAFittingType)
{
    // ZOLT_SCHEMA_OBJECTS names the object list file. More than 400 entries shows it was read and
    // parsed.
    const SchemaChecklist checklist(readFixture(ZOLT_SCHEMA_OBJECTS));
    ASSERT_GT(checklist.entryCount(), 400) << "the object list was not read";
    // Only the plan's structure (the first script): its rows come from the next one.
    const CreatedDatabase plan(QStringLiteral("TCE_PCASP.FDB"),
                               {data::SchemaScripts::plan().first()});
    // Each problem comes back as one line of text. An empty list means every object was found with
    // a fitting type.
    const QStringList problems =
        checklist.problems(SchemaCatalog(suite().db()), SchemaCatalog(plan.db()));
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SuiteSchema, VersionPassesTheVersionCheck)
{
    const QStringList rows = suite().rows(QStringLiteral("SELECT VERSAO.NROSCRIPT from VERSAO"));
    ASSERT_EQ(rows.size(), 1);
    // Only one VERSAO row may exist, and its NROSCRIPT has to be 7211 or more.
    EXPECT_GE(rows.first().toInt(), 7211);
}

TEST_F(SuiteSchema, DatabaseAssignsRegistryKeysPostedAsZeroOrNull)
{
    struct Case
    {
        const char *table;
        const char *key;
        const char *columns; // besides the key
        const char *values;
    };
    const Case cases[] = {
        {"TCEPI_AGENTEPOLITICO", "CODIGO", "NOME", "'JOSE'"},
        {"TCEPI_GESTOR", "CODIGO", "UNIDADE", "'000101'"},
        {"TCEPI_ORDENADOR", "CODIGO", "UNIDADE", "'000101'"},
        {"TAB_TRANSP_WEB", "CODIGO", "RELATORIO", "'ANEXO I'"},
        {"SAGRES_CONCILIA", "ID", "EMPRESA, REF, BANCO, AGENCIA, CONTA, TIPOCONTA",
         "1, '01.2016', '001', '000123', '000000012345', '1'"},
    };
    Scratch scratch;
    for (const Case &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        const QString key = QString::fromLatin1(c.key);
        const QString insert = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4, %5)")
                                   .arg(table, key, QString::fromLatin1(c.columns));
        // Posts key 0, then NULL, then 0 again. Only if the database replaces each with a distinct
        // positive key does the count of keys above zero reach 3.
        suite().exec({insert.arg(QStringLiteral("0"), QString::fromLatin1(c.values)),
                      insert.arg(QStringLiteral("NULL"), QString::fromLatin1(c.values)),
                      insert.arg(QStringLiteral("0"), QString::fromLatin1(c.values))});
        const QStringList keys =
            suite().rows(QStringLiteral("SELECT DISTINCT CAST(%1 AS INTEGER) FROM %2 WHERE %1 > 0")
                             .arg(key, table));
        EXPECT_EQ(keys.size(), 3) << c.table << ": " << keys.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(SuiteSchema, ReconciliationNumbersFollowTheGeneratorAfterARestart)
{
    // As the module does before storing a month: read, restart, then post rows with ID 0.
    suite().exec({QStringLiteral("ALTER SEQUENCE GEN_SAGRES_CONCILIA_ID RESTART WITH 41")});
    EXPECT_EQ(
        suite().rows(QStringLiteral("SELECT GEN_ID(GEN_SAGRES_CONCILIA_ID, 0) FROM RDB$DATABASE")),
        QStringList{QStringLiteral("41")});
    Scratch scratch;
    suite().exec({QStringLiteral("INSERT INTO SAGRES_CONCILIA (EMPRESA, REF, BANCO, AGENCIA, "
                                 "CONTA, TIPOCONTA, ID) VALUES (2, '02.2016', '001', '000123', "
                                 "'000000012345', '1', 0)")});
    // The row posted with ID 0 gets 42, the generator's next value after the restart.
    EXPECT_EQ(suite().rows(QStringLiteral(
                  "SELECT CAST(ID AS INTEGER) FROM SAGRES_CONCILIA WHERE REF = '02.2016'")),
              QStringList{QStringLiteral("42")});
}

TEST_F(SuiteSchema, ConstraintViolationsNameTheirConstraint)
{
    Scratch scratch;
    // Agent 900 is referenced by a gestor row, and supplier 12345678909 already exists for
    // 01.2016.
    suite().exec({
        QStringLiteral("INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, NOME) VALUES (900, 'MARIA')"),
        QStringLiteral("INSERT INTO TCEPI_GESTOR (CODIGO, CODIGO_AG, UNIDADE) "
                       "VALUES (0, 900, '000101')"),
        QStringLiteral("INSERT INTO SAGRES_FORNECEDOR (CPFCNPJ, REF) VALUES ('12345678909', "
                       "'01.2016')"),
    });
    const struct
    {
        const char *statement;
        const char *constraint;
    } cases[] = {
        {"DELETE FROM TCEPI_AGENTEPOLITICO WHERE CODIGO = 900", "FK_TCEPI_GESTOR_AGENTE"},
        {"INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG) VALUES (0, 901)",
         "FK_TCEPI_ORDENADOR_AGENTE"},
        {"INSERT INTO SAGRES_FORNECEDOR (CPFCNPJ, REF) VALUES ('12345678909', '02.2016')",
         "PK_SAGRES_FORNECEDOR"},
        {"INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF) VALUES (77, '9510')",
         "FK_RECORC_DEDUCOES_RECDIS"},
    };
    for (const auto &c : cases) {
        const QString error = suite().failure(QString::fromLatin1(c.statement));
        EXPECT_TRUE(error.contains(QLatin1String(c.constraint)))
            << c.statement << ": " << error.toStdString();
    }
}

TEST_F(SuiteSchema, MaintenanceLockRefusesChangesToTheModulesTables)
{
    Scratch scratch;
    // The TABEMPRESA row is inserted while BLOQBANCO is still 'N', so the locked UPDATE below has
    // a row to act on. Only then is the lock set to 'S'.
    suite().exec({QStringLiteral("INSERT INTO CADCLI (MEXER, BLOQBANCO) VALUES ('2016', 'N')"),
                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"),
                  QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'S'")});
    const char *const statements[] = {
        "INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, NOME) VALUES (0, 'ANA')",
        "INSERT INTO SAGRES_FORNECEDOR (CPFCNPJ, REF) VALUES ('1', '01.2016')",
        "UPDATE TABEMPRESA SET CODAUDESP = 5 WHERE EMPRESA = 1",
        "INSERT INTO TAB_TRANSP_WEB (CODIGO, RELATORIO) VALUES (0, 'ANEXO V')",
    };
    for (const char *statement : statements) {
        const QString error = suite().failure(QString::fromLatin1(statement));
        EXPECT_TRUE(error.contains(QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS "
                                                  "BLOQUEADO!")))
            << statement << ": " << error.toStdString();
    }
    // With the lock lifted, the same statements must succeed, and failure() then returns an empty
    // string.
    suite().exec({QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'N'")});
    for (const char *statement : statements)
        EXPECT_EQ(suite().failure(QString::fromLatin1(statement)), QString()) << statement;
}

TEST_F(SuiteSchema, CommitmentCannotDropBelowItsAnnulments)
{
    Scratch scratch;
    // Commitment 10 of 1000 has an annulment of -300 as row 11.
    suite().exec({
        QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')"),
        QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) "
                       "VALUES (10, 1, '10.01.2016', 1000)"),
        QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM, PKEMPA) "
                       "VALUES (11, 1, '20.01.2016', -300, 10)"),
    });
    // Lowering the value to 200, below the 300 annulled, must be refused. Lowering it to exactly
    // 300 is allowed.
    EXPECT_TRUE(suite()
                    .failure(QStringLiteral("UPDATE DESPES SET VADEM = 200 WHERE PKEMP = 10"))
                    .contains(QLatin1String("VALOR_MENOR_ANULADO")));
    EXPECT_EQ(suite().failure(QStringLiteral("UPDATE DESPES SET VADEM = 300 WHERE PKEMP = 10")),
              QString());
}

// Comparisons between texts and numbers that the program's own SQL makes.
TEST_F(SuiteSchema, MixedTypeExpressionsRunOnDigitCodes)
{
    Scratch scratch;
    // Codes are stored as text in some columns and as numbers in others: '000101' against 101,
    // '03' against 0, and '001' in a text FONGRUPO.
    suite().exec({
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, CODLO_TCE) "
                       "VALUES (1, 123, '000101')"),
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, CODLO_TCE) VALUES (2, 0, '0')"),
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, CODAUDESP) "
                       "VALUES ('000101', 'GABINETE', 101)"),
        QStringLiteral(
            "INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, NOME, TIPO) VALUES (0, 'A', '1')"),
        QStringLiteral(
            "INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, NOME, TIPO) VALUES (0, 'B', NULL)"),
        QStringLiteral("INSERT INTO TCEPI_GESTOR (CODIGO, UNIDADE) VALUES (0, '101')"),
        QStringLiteral("INSERT INTO DESCON (CONTA, CLASSPI) VALUES ('1', '0')"),
        QStringLiteral("INSERT INTO DESCON (CONTA, CLASSPI) VALUES ('2', '03')"),
        QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, FONGRUPO) VALUES (1, '001')"),
        QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, FONGRUPO) VALUES (2, NULL)"),
    });
    const struct
    {
        const char *sql;
        const char *result;
    } cases[] = {
        {"SELECT COUNT(*) AS QTD FROM TABEMPRESA WHERE (NOT TABEMPRESA.CODAUDESP IS NULL) "
         "AND (TABEMPRESA.CODAUDESP <> 0)",
         "1"},
        {"SELECT COUNT(*) AS QTD FROM TABEMPRESA WHERE (NOT TABEMPRESA.CODLO_TCE IS NULL) "
         "AND (TABEMPRESA.CODLO_TCE <> 0)",
         "1"},
        {"SELECT LPAD(E.CODAUDESP, 6, '0') FROM TABEMPRESA E WHERE E.EMPRESA = 1", "000123"},
        {"SELECT COUNT(*) FROM DESCON WHERE CLASSPI <> 0", "1"},
        {"SELECT T.NOME FROM TCEPI_GESTOR G LEFT JOIN TABUNIDADE T ON T.CODAUDESP = G.UNIDADE",
         "GABINETE"},
        {"SELECT COUNT(*) FROM TCEPI_AGENTEPOLITICO WHERE COALESCE(TIPO, 0) > 0", "1"},
        {"SELECT COUNT(*) FROM TCEPI_AGENTEPOLITICO A WHERE COALESCE(A.CODIGO, '') <> ''", "2"},
        {"SELECT SUM(CAST(COALESCE(CONDIA_TCE.FONGRUPO, 0) AS INTEGER)) FROM CONDIA_TCE", "1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(suite().rows(QString::fromLatin1(c.sql)),
                  QStringList{QString::fromLatin1(c.result)})
            << c.sql;
}

TEST_F(SuiteSchema, AccentedTextSurvivesTheWin1252Columns)
{
    Scratch scratch;
    const QString name = QStringLiteral("SÃO JOÃO DO PIAUÍ - CÂMARA");
    suite().exec(
        {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (9, '%1')").arg(name)});
    // OCTET_LENGTH equals the number of characters only if each accented letter is stored as one
    // byte, as WIN1252 does.
    EXPECT_EQ(suite().rows(QStringLiteral(
                  "SELECT NOME, OCTET_LENGTH(NOME) FROM TABEMPRESA WHERE EMPRESA = 9")),
              QStringList{name + QStringLiteral("|%1").arg(name.size())});
}
