/*
 * Runs the conditions built by FILTRO_PESQUISA and FILTRO_LISTA against a real Firebird database.
 * The test writes a one-table creation script into a temporary folder, has DatabaseCreator build
 * the database and seed five rows through its callback, then opens a separate FirebirdConnection
 * for the queries. The names helper appends each condition's text to a fixed SELECT and binds its
 * placeholder values before running it. The returned name list therefore shows exactly which rows
 * a condition selects.
 */
#include "data/DatabaseCreator.h"
#include "data/FirebirdConnection.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"
#include "util/SqlFilter.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace zolt;
using test::FirebirdTestTarget;

namespace {

// The fixed "WHERE 1 = 1 AND" prefix lets the condition text be appended as it is, and ORDER BY
// NOME makes the expected lists independent of storage order. A failed prepare or exec is recorded
// as a non-fatal failure and yields an empty list.
QStringList names(QSqlDatabase &db, const util::SqlCondition &condition)
{
    QSqlQuery query(db);
    const QString sql = QStringLiteral("SELECT NOME FROM PESSOA WHERE 1 = 1 AND ") +
                        condition.text + QStringLiteral(" ORDER BY NOME");
    if (!query.prepare(sql)) {
        ADD_FAILURE() << query.lastError().text().toStdString();
        return {};
    }
    // Each named placeholder, such as ":pesquisa0", gets its value here, so typed text reaches the
    // engine as data and never as part of the SQL.
    for (const auto &[placeholder, value] : condition.values)
        query.bindValue(placeholder, value);
    if (!query.exec()) {
        ADD_FAILURE() << query.lastError().text().toStdString();
        return {};
    }
    QStringList out;
    while (query.next())
        out << query.value(0).toString();
    return out;
}

} // namespace

// The conditions run on the real engine with their values bound, and typed quotes or SQL in a
// search only ever match as text.
TEST(SqlFilterDatabase, ConditionsSelectTheRightRows)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    test::TempDir dir;
    const QString script = dir.filePath(QStringLiteral("p.sql"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("CREATE TABLE PESSOA (NOME VARCHAR(40), TIPO VARCHAR(2));\n");
    file.close();
    const auto location = FirebirdTestTarget::location(dir.filePath(QStringLiteral("p.fdb")));
    // The callback receives the newly created database, so the rows exist before the connection
    // below opens it.
    data::DatabaseCreator(FirebirdTestTarget::credentials())
        .create(location, {script}, [](QSqlDatabase &db) {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO PESSOA (NOME, TIPO) VALUES (?, ?)"));
            const std::pair<const char *, const char *> rows[] = {{"JOSE DA SILVA", "1"},
                                                                  {"MARIA SILVA SOUZA", "2"},
                                                                  {"JOAO D'ARC", nullptr},
                                                                  {"SÃO JOÃO", "2"},
                                                                  {"ANA SOUZA", "3"}};
            for (const auto &[name, kind] : rows) {
                insert.addBindValue(QString::fromUtf8(name));
                // A null kind is bound as a null QString-typed variant, so JOAO D'ARC is stored
                // with TIPO NULL; FILTRO_LISTA's empty entry must select exactly this row.
                insert.addBindValue(kind ? QVariant(QString::fromLatin1(kind))
                                         : QVariant(QMetaType::fromType<QString>()));
                ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
            }
        });
    data::FirebirdConnection connection(location, FirebirdTestTarget::credentials());
    connection.open();
    QSqlDatabase db = connection.database();

    const auto search = [](const char *text) {
        return util::FILTRO_PESQUISA(QStringLiteral("NOME"), QString::fromUtf8(text));
    };
    // The first term becomes a prefix pattern, "JO%", so SÃO JOÃO, which only contains JO, is left
    // out.
    EXPECT_EQ(names(db, search("jo")), QStringList({"JOAO D'ARC", "JOSE DA SILVA"}));
    // Terms must all match: JOSE DA SILVA lacks SOUZA and ANA SOUZA lacks SILVA, so only one name
    // remains.
    EXPECT_EQ(names(db, search(";silva; souza")), QStringList({"MARIA SILVA SOUZA"}));
    // The apostrophe is bound as an ordinary character, so it matches the stored D'ARC.
    EXPECT_EQ(names(db, search("joao d'a")), QStringList({"JOAO D'ARC"}));
    EXPECT_EQ(names(db, search("x' OR '1'='1")), QStringList());
    EXPECT_EQ(names(db, search("SÃO;JOÃO")), QStringList({"SÃO JOÃO"}));
    // Sixty letters exceed the 40-character column, but the pattern is cast to VARCHAR(8000), so
    // the query still runs and simply finds nothing.
    EXPECT_EQ(names(db, search(QByteArray(60, 'A').constData())), QStringList());

    // "2" selects two rows, the empty entry selects the NULL row, and the quoted OR text is
    // compared as one literal value that no row holds.
    const auto ticked = util::FILTRO_LISTA(
        {QStringLiteral("2"), QString(), QStringLiteral("3' OR '1'='1")}, QStringLiteral("TIPO"));
    EXPECT_EQ(names(db, ticked), QStringList({"JOAO D'ARC", "MARIA SILVA SOUZA", "SÃO JOÃO"}));
}
