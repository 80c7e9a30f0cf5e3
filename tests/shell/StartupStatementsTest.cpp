/*
 * Checks StartupStatements against real Firebird databases built by test::CreatedDatabase. The
 * first test seeds the full suite schema, reads the client row, then runs the statements twice to
 * show the code move happens only once. The second test builds a bare older schema in which DESDIS
 * lacks BALCO_TCE. It checks how far run() got before throwing, and what TfrmAppException shows
 * for the captured error through a ScriptedPrompter. The two helpers run raw SQL on the same
 * connection the statements use.
 */
#include "shell/StartupStatements.h"
#include "data/SchemaScripts.h"
#include "shell/AppException.h"
#include "shell/ScriptedPrompter.h"
#include "shell/TfrmAppException.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace zolt;

namespace {
// ASSERT_TRUE in a void helper returns only from this helper, so a failed statement is recorded
// but the calling test goes on.
void exec(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
}

// Returns the first column of every row. NULL becomes "<null>" so it can be told apart from an
// empty string, and a failed query yields an empty list.
QStringList column(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    QStringList values;
    while (query.next())
        values << (query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString());
    return values;
}
} // namespace

// The court codes move once from BALCO_TCE to COD_TCE; a database that already has them in
// COD_TCE is left as it is, and empty authorizer units become null.
TEST(StartupStatements, MoveCourtCodesOnceAndClearEmptyUnits)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    const test::CreatedDatabase suite(
        QStringLiteral("s.fdb"), data::SchemaScripts::suite(), [](QSqlDatabase &db) {
            exec(db, QStringLiteral("INSERT INTO CADCLI (MEXER, EST, CLNT1) VALUES ('2016', 'PI', "
                                    "'CÂMARA DE TESTE')"));
            // Row 1 has a code still in BALCO_TCE and row 2 has none; run() should move the first
            // and leave the second null.
            exec(db,
                 QStringLiteral("INSERT INTO DESDIS (FICHA, BALCO_TCE) VALUES (1, '3.3.90.30')"));
            exec(db, QStringLiteral("INSERT INTO DESDIS (FICHA, BALCO_TCE) VALUES (2, NULL)"));
            // This revenue row already has COD_TCE, so its BALCO_TCE '9999' must survive the run.
            exec(db, QStringLiteral("INSERT INTO RECDIS (FICHA, COD_TCE, BALCO_TCE) VALUES "
                                    "(1, '1112.04.10', '9999')"));
            exec(db, QStringLiteral("INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES "
                                    "(0, '11122233396', 'ANA')"));
            // Takes CODIGO_AG from the agent inserted just above and gives it an empty UNIDADE,
            // which run() should turn into NULL.
            exec(db, QStringLiteral("INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE) "
                                    "SELECT 0, CODIGO, '' FROM TCEPI_AGENTEPOLITICO"));
        });
    const QSqlDatabase db = suite.db();
    shell::StartupStatements statements(db);
    // Read before run(), straight from the single CADCLI row seeded above.
    const auto client = statements.readClient();
    EXPECT_EQ(client.year, QStringLiteral("2016"));
    EXPECT_EQ(client.clientName, QStringLiteral("CÂMARA DE TESTE"));
    EXPECT_EQ(client.state, QStringLiteral("PI"));

    statements.run();
    EXPECT_EQ(column(db, QStringLiteral("SELECT COD_TCE FROM DESDIS ORDER BY FICHA")),
              (QStringList{QStringLiteral("3.3.90.30"), QStringLiteral("<null>")}));
    // Every BALCO_TCE in DESDIS is cleared after the move, including row 1's.
    EXPECT_EQ(column(db, QStringLiteral("SELECT COUNT(*) FROM DESDIS WHERE BALCO_TCE IS NOT NULL")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(column(db, QStringLiteral("SELECT COD_TCE || '|' || BALCO_TCE FROM RECDIS")),
              QStringList{QStringLiteral("1112.04.10|9999")})
        << "revenues that already carry court codes are untouched";
    EXPECT_EQ(column(db, QStringLiteral("SELECT COALESCE(UNIDADE, '<null>') FROM TCEPI_ORDENADOR")),
              QStringList{QStringLiteral("<null>")});

    // Running again changes nothing: the move happens once.
    exec(db, QStringLiteral("UPDATE DESDIS SET BALCO_TCE = 'X' WHERE FICHA = 2"));
    // Row 2 now has 'X' in BALCO_TCE. If the move ran again, its COD_TCE would become 'X' instead
    // of staying null.
    statements.run();
    EXPECT_EQ(column(db, QStringLiteral(
                             "SELECT COALESCE(COD_TCE, '<null>') FROM DESDIS WHERE FICHA = 2")),
              QStringList{QStringLiteral("<null>")});
}

// A database older than the program (DESDIS still without the old column to move from): the
// first failing statement stops the rest, and the exception handler names the missing column.
TEST(StartupStatements, MissingColumnStopsTheRestAndIsNamedByTheHandler)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // No schema scripts are given, so only the three tables created here exist.
    const test::CreatedDatabase suite(QStringLiteral("velho.fdb"), {}, [](QSqlDatabase &db) {
        exec(db, QStringLiteral("CREATE TABLE TCEPI_ORDENADOR (UNIDADE VARCHAR(10))"));
        // DESDIS has COD_TCE but no BALCO_TCE, which is the column the expense move reads.
        exec(db, QStringLiteral("CREATE TABLE DESDIS (FICHA INTEGER, COD_TCE VARCHAR(20))"));
        exec(db, QStringLiteral("CREATE TABLE RECDIS (FICHA INTEGER, COD_TCE VARCHAR(20), "
                                "BALCO_TCE VARCHAR(20))"));
        exec(db, QStringLiteral("INSERT INTO TCEPI_ORDENADOR (UNIDADE) VALUES ('')"));
        exec(db, QStringLiteral("INSERT INTO RECDIS (FICHA, BALCO_TCE) VALUES (1, '9999')"));
    });
    const QSqlDatabase db = suite.db();
    // Default-constructed, then filled from the exception so the handler can be fed the same error
    // afterwards.
    shell::AppError caught;
    try {
        // A temporary StartupStatements is enough, since only the thrown error is kept.
        shell::StartupStatements(db).run();
        ADD_FAILURE() << "the move of the expense codes should have failed";
    } catch (const shell::AppException &error) {
        caught = error.error();
    }
    // The empty unit was already turned to NULL, so the unit statement runs and commits before the
    // failing DESDIS one.
    EXPECT_EQ(column(db, QStringLiteral("SELECT COALESCE(UNIDADE, '<null>') FROM TCEPI_ORDENADOR")),
              QStringList{QStringLiteral("<null>")})
        << "the statement before the failing one has been committed";
    // COD_TCE stays null even though BALCO_TCE holds '9999', so nothing after the failure ran.
    EXPECT_EQ(column(db, QStringLiteral("SELECT COALESCE(COD_TCE, '<null>') FROM RECDIS")),
              QStringList{QStringLiteral("<null>")})
        << "the revenues are not reached";

    shell::ScriptedPrompter prompter;
    // Default SupportTexts are enough here, because only the title and the start of the text are
    // checked.
    shell::TfrmAppException handler(prompter, shell::SupportTexts{});
    handler.handle(caught);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].title, QStringLiteral("ERRO DE ESTRUTURA"));
    // Only the start is compared because the message goes on after the "\r".
    EXPECT_TRUE(prompter.shown()[0].text.startsWith(
        QStringLiteral("O Campo \"BALCO_TCE\" não foi encontrado na tabela !! \r")))
        << prompter.shown()[0].text.toStdString();
}
