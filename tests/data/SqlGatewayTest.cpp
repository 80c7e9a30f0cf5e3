// The one SQL gateway: bound values (positional and named), NUMERIC read exactly, and errors
// that name the statement's purpose and keep the engine's words.
#include "data/SqlGateway.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using data::SqlGateway;
using test::FirebirdTestTarget;

namespace {

// The only table in the fixture. Its VALOR column is NUMERIC(18,2), so 1234567890123.45 (15
// significant digits) must come back digit for digit.
const char *const kTables =
    "CREATE TABLE VALORES (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20),\n"
    "  VALOR NUMERIC(18,2));\n";

// SetUp builds a fresh database holding only VALORES for each test. It first checks the Firebird
// target with ZOLT_REQUIRE_FIREBIRD_TARGET.
class SqlGatewayDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        m_database = std::make_unique<test::CreatedDatabase>(
            QStringLiteral("g.fdb"), QStringList{},
            test::CreatedDatabase::fixture(kTables, QStringLiteral("tabelas")));
    }

    // Dereferences m_database, so it can't be called once the member is reset, as the error test
    // does before it tries a closed connection.
    QSqlDatabase db() const { return m_database->db(); }

    std::unique_ptr<test::CreatedDatabase> m_database;
};

} // namespace

TEST_F(SqlGatewayDatabase, BindsValuesAndReadsNumericExactly)
{
    const QString insert = QStringLiteral("INSERT INTO VALORES VALUES (?, ?, ?)");
    SqlGateway::run(db(), QStringLiteral("gravar"), insert,
                    {1, QStringLiteral("O'Brien; DROP"), QStringLiteral("1234567890123.45")});
    SqlGateway::run(db(), QStringLiteral("gravar"),
                    QStringLiteral("INSERT INTO VALORES VALUES (:ID, :NOME, 0.10)"),
                    QVariantMap{{QStringLiteral("ID"), 2}, {QStringLiteral(":NOME"), QString()}});

    // NUMERIC arrives as decimal text (QSql::HighPrecision), not as a double.
    const QVariant amount = SqlGateway::scalar(
        db(), QStringLiteral("ler"), QStringLiteral("SELECT VALOR FROM VALORES WHERE ID = ?"), {1});
    EXPECT_EQ(amount.metaType().id(), QMetaType::QString);
    EXPECT_EQ(amount.toString(), QStringLiteral("1234567890123.45"));
    EXPECT_EQ(SqlGateway::scalar(db(), QStringLiteral("ler"),
                                 QStringLiteral("SELECT NOME FROM VALORES WHERE ID = ?"), {1})
                  .toString(),
              QStringLiteral("O'Brien; DROP"));
    EXPECT_TRUE(SqlGateway::scalar(db(), QStringLiteral("ler"),
                                   QStringLiteral("SELECT NOME FROM VALORES WHERE ID = ?"), {2})
                    .isNull());
    EXPECT_FALSE(SqlGateway::scalar(db(), QStringLiteral("ler"),
                                    QStringLiteral("SELECT NOME FROM VALORES WHERE ID = ?"), {9})
                     .isValid());
}

TEST_F(SqlGatewayDatabase, ErrorsNameThePurposeAndKeepTheEngineText)
{
    // The two statements fail at different stages. The unknown column fails when prepared, and the
    // repeated key fails only when executed. Both must come out as SqlError carrying the same
    // purpose.
    const struct
    {
        const char *sql;
        QVariantList values;
        const char *engineFragment;
    } cases[] = {
        {"SELECT NADA FROM VALORES", {}, "NADA"},                // refused at prepare
        {"INSERT INTO VALORES (ID) VALUES (?)", {7}, "PRIMARY"}, // refused at execute
    };
    // Stores ID 7 first, so the second case's insert of the same key breaks the primary key.
    SqlGateway::run(db(), QStringLiteral("gravar"),
                    QStringLiteral("INSERT INTO VALORES (ID) VALUES (7)"));
    for (const auto &c : cases) {
        try {
            SqlGateway::run(db(), QStringLiteral("ler os valores"), QString::fromLatin1(c.sql),
                            c.values);
            ADD_FAILURE() << c.sql << ": no error";
        } catch (const data::SqlError &error) {
            // The message starts with "Erro ao ", then the purpose, a colon and a newline.
            // engineText keeps the engine's own wording, such as the column name or the
            // constraint.
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Erro ao ler os valores:\n")))
                << error.message().toStdString();
            EXPECT_TRUE(error.engineText().contains(QLatin1String(c.engineFragment)))
                << error.engineText().toStdString();
            EXPECT_EQ(error.purpose(), QStringLiteral("ler os valores"));
        }
    }
    // Drops the fixture database. A default-constructed QSqlDatabase is not open, so running on it
    // must raise DatabaseError, not SqlError.
    m_database.reset();
    QSqlDatabase closed;
    EXPECT_THROW(SqlGateway::run(closed, QStringLiteral("ler"),
                                 QStringLiteral("SELECT 1 FROM RDB$DATABASE")),
                 data::DatabaseError);
}

TEST_F(SqlGatewayDatabase, APreparedStatementRunsOnceForEachRowOfValues)
{
    // Prepared once; each execute call binds one row of values to the same query.
    QSqlQuery insert = SqlGateway::prepare(db(), QStringLiteral("gravar os valores"),
                                           QStringLiteral("INSERT INTO VALORES VALUES (?, ?, ?)"));
    SqlGateway::execute(insert, QStringLiteral("gravar os valores"), {1, QStringLiteral("A"), 1});
    SqlGateway::execute(insert, QStringLiteral("gravar os valores"),
                        {2, QStringLiteral("B"), QStringLiteral("2.50")});
    try {
        // Repeats key 1, so this row fails on the primary key. The purpose given to execute, not
        // the one given to prepare, must be reported.
        SqlGateway::execute(insert, QStringLiteral("gravar os valores"), {1, QString(), 0});
        ADD_FAILURE() << "a repeated key was stored";
    } catch (const data::SqlError &error) {
        EXPECT_EQ(error.purpose(), QStringLiteral("gravar os valores"));
        EXPECT_TRUE(error.engineText().contains(QLatin1String("PRIMARY")))
            << error.engineText().toStdString();
    }
    // Expects "A1.00,B2.50". Integer 1 goes into NUMERIC(18,2) and reads back as 1.00, and the
    // text "2.50" stays 2.50. The ORDER BY in the derived table fixes the order of the LIST, and
    // the failed third row adds nothing.
    EXPECT_EQ(SqlGateway::scalar(db(), QStringLiteral("ler"),
                                 QStringLiteral("SELECT LIST(NOME || VALOR, ',') FROM"
                                                " (SELECT NOME, VALOR FROM VALORES ORDER BY ID)"))
                  .toString(),
              QStringLiteral("A1.00,B2.50"));
    // prepare reports a bad statement as SqlError itself, before any execute.
    EXPECT_THROW(SqlGateway::prepare(db(), QStringLiteral("ler"), QStringLiteral("SELECT NADA")),
                 data::SqlError);
}
