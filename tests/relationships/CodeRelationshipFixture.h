/*
 * Shared fixture for the code relationship tests. It holds a suite database with two BEFORE UPDATE
 * triggers, so the inserts below pass but a save that writes 66666666 as a revenue code or
 * 3.3.90.30.666 as a category code is refused. Before every test, SetUp connects, runs each
 * statement of kRelationshipRows in order to clear and refill revenues, deductions, categories and
 * commitments, and rewrites both court lists into a per-test temporary folder as DataPacket XML. A
 * test may remove or damage a list without affecting the others. Tests reach the database through
 * db() and the folder through tables(), and read stored values back with stored().
 */
#pragma once

#include "shell/ScriptedPrompter.h"
#include "support/SuiteDatabaseTest.h"
#include "support/TempDir.h"
#include "util/DataPacket.h"

#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace zolt::test {

// Refusals the tests provoke on demand: a revenue code and a category code the database turns
// down, so that a save fails in the middle.
inline const char *const kRelationshipSchemaExtras = R"(
CREATE EXCEPTION E_RECUSADO 'codigo recusado pelo banco';
SET TERM ^ ;
CREATE TRIGGER RECDIS_TESTE FOR RECDIS ACTIVE BEFORE UPDATE POSITION 5 AS
BEGIN
  IF (NEW.COD_TCE = '66666666') THEN EXCEPTION E_RECUSADO;
END^
CREATE TRIGGER TABCATEC_TESTE FOR TABCATEC ACTIVE BEFORE UPDATE POSITION 5 AS
BEGIN
  IF (NEW.COD_TCE = '3.3.90.30.666') THEN EXCEPTION E_RECUSADO;
END^
SET TERM ; ^
)";

// Revenues: a dotted code (1), an empty one (2, entity 3), an unknown one (3), valid ones, a
// revenue on 9510 (5) and an extra-budget one (6) that the revenue tab never shows.
// Deductions: one on 9510 (shown), one on another reference and one of an invalid revenue.
// Categories: an uncoded one, a pair sharing element 39 and breakdown 00 with different codes,
// one used only as the previous plan's category of an extra-budget commitment, one unused.
inline const QStringList kRelationshipRows = {
    "DELETE FROM DESPES",
    "DELETE FROM DESDIS",
    "DELETE FROM TABCATEC",
    "DELETE FROM RECORC_DEDUCOES",
    "DELETE FROM RECDIS",
    "DELETE FROM RECTAB",
    "DELETE FROM TABEMPRESA",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA MUNICIPAL', '1')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO DE SAÚDE', '3')",
    "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1112.02.00', 'IPTU', 'S')",
    "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1112.08.00', 'ITBI', 'S')",
    "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1113.05.00', 'ISSQN', 'S')",
    "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1121.25.00', 'TAXAS', 'S')",
    "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('9510.01.00', 'DEDUÇÃO FUNDEB', 'S')",
    "INSERT INTO RECTAB (CODRE, NOMRE, CODRE_ORIGEM, VALIDO) VALUES ('1721.01.02', 'FPM', "
    "'17210102', 'S')",
    "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1722.01.01', 'ICMS', 'N')",
    "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE, EXP_TCE) VALUES "
    "(1, '1112.02.00', 'N', 1, '1112.02.00', 'S')",
    "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE, EXP_TCE) VALUES "
    "(2, '1112.08.00', 'N', 3, NULL, 'S')",
    "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE, EXP_TCE) VALUES "
    "(3, '1113.05.00', 'N', 1, '11139999', 'S')",
    "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE, EXP_TCE) VALUES "
    "(4, '1121.25.00', 'N', 1, '11212500', 'S')",
    "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE, EXP_TCE) VALUES "
    "(5, '9510.01.00', 'N', 1, NULL, 'S')",
    "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE, EXP_TCE) VALUES "
    "(6, '1112.02.00', 'S', 1, NULL, 'S')",
    "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE, EXP_TCE) VALUES "
    "(7, '1721.01.02', 'N', 3, '17210102', 'S')",
    "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE, EXP_TCE) VALUES "
    "(8, '1722.01.01', 'N', 1, '17220101', 'S')",
    "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE, CODRE_REF, COD_TCE) VALUES "
    "(7, '1721.01.02', '9510.01.00', NULL)",
    "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE, CODRE_REF, COD_TCE) VALUES "
    "(7, '1721.01.02', '9520.01.00', NULL)",
    "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE, CODRE_REF, COD_TCE) VALUES "
    "(8, '1722.01.01', '9510.02.00', NULL)",
    "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES "
    "('3.1.90.11.01', '11', '01', 'VENCIMENTOS', NULL)",
    "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES "
    "('3.3.90.39.00', '39', '00', 'SERVIÇOS PJ', '3.3.90.39.001')",
    "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES "
    "('3.3.91.39.00', '39', '00', 'SERVIÇOS PJ INTRA', '3.3.91.39.002')",
    "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES "
    "('3.3.90.30.01', '30', '01', 'COMBUSTÍVEIS', NULL)",
    "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES "
    "('3.3.90.14.00', '14', '00', 'DIÁRIAS', NULL)",
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')",
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (2, 1, 'S')",
    "INSERT INTO DESPES (PKEMP, FICHA, CATEC, CATEC_ANT) VALUES (1, 1, '3.1.90.11.01', NULL)",
    "INSERT INTO DESPES (PKEMP, FICHA, CATEC, CATEC_ANT) VALUES (2, 1, '3.3.90.39.00', NULL)",
    "INSERT INTO DESPES (PKEMP, FICHA, CATEC, CATEC_ANT) VALUES (3, 1, '3.3.91.39.00', NULL)",
    "INSERT INTO DESPES (PKEMP, FICHA, CATEC, CATEC_ANT) VALUES "
    "(4, 2, '3.3.90.14.00', '3.3.90.30.01')",
};

// Court revenue list: two string columns 256 wide and eight eight-digit codes. 11139999, ficha 3's
// code in RECDIS, is not among them, which is what makes that code unknown.
inline util::DataPacket revenueList()
{
    util::DataPacket packet;
    packet.fields = {{QStringLiteral("CODIGO"), QStringLiteral("string"), 256},
                     {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 256}};
    // Each pair is converted with fromUtf8 because the descriptions hold accented characters.
    for (const auto &[code, name] : {std::pair{"11120200", "IPTU"},
                                     {"11120800", "ITBI"},
                                     {"11120810", "ITBI - OUTROS"},
                                     {"11212500", "TAXAS"},
                                     {"17210102", "FPM"},
                                     {"17220101", "ICMS"},
                                     {"97210102", "DEDUÇÃO FPM"},
                                     {"97220101", "DEDUÇÃO ICMS"}})
        packet.rows.append({QString::fromUtf8(code), QString::fromUtf8(name)});
    return packet;
}

// Court sub-element list keyed by a 2-character element and a 3-character sub. Element 11 has
// three entries, so a picker limited to it shows three rows, and sub 001 is the entry the
// fixture's category breakdown 01 leads to.
inline util::DataPacket subElementList()
{
    util::DataPacket packet;
    packet.fields = {{QStringLiteral("ELEMENTO"), QStringLiteral("string"), 2},
                     {QStringLiteral("SUB"), QStringLiteral("string"), 3},
                     {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 256}};
    for (const auto &[element, sub, name] : {std::tuple{"11", "000", "NÃO SE APLICA"},
                                             {"11", "001", "VENCIMENTOS - GERAL"},
                                             {"11", "002", "VENCIMENTOS - OUTROS"},
                                             {"30", "001", "COMBUSTÍVEIS"},
                                             {"39", "001", "SERVIÇOS - GERAL"},
                                             {"39", "002", "SERVIÇOS - INTRA"}})
        packet.rows.append(
            {QString::fromUtf8(element), QString::fromUtf8(sub), QString::fromUtf8(name)});
    return packet;
}

// One suite database for the test program, the rows above put back before every test, and a
// court tables folder with both lists (tests remove or damage them as they need).
class CodeRelationshipTest : public SuiteDatabaseTest
{
protected:
    static void SetUpTestSuite()
    {
        // Builds the suite database once with the refusal triggers added to the schema.
        createSuite(kRelationshipSchemaExtras, QStringLiteral("teste"));
    }

    // Runs before every test, so rows and list files changed by one test are written back for the
    // next.
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
        // ASSERT stops SetUp at the first statement that fails and prints that statement.
        for (const QString &statement : kRelationshipRows) {
            QSqlQuery query(db());
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        // Files are named by table and year inside the temporary folder returned by tables().
        revenueList().save(m_tables.filePath(QStringLiteral("TCEPI_RECEITAORC_2015.XML")));
        subElementList().save(m_tables.filePath(QStringLiteral("TCEPI_SUBELEMDESP_2014.XML")));
    }

    QString tables() const { return m_tables.path(); }

    // Any failure to remove is ignored; a missing file is what the test wants.
    void removeList(const QString &file) { QFile::remove(m_tables.filePath(file)); }
    // Leaves an XML header with no closing tags, so the list cannot be read.
    void damageList(const QString &file)
    {
        QFile out(m_tables.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    }

    // One column of the stored rows, "key=value" joined by ',' (null as "null").
    QString stored(const QString &sql) const
    {
        // Reads column 0 as key and column 1 as value; both are trimmed, so trailing blanks stored
        // in the columns do not affect comparisons. A failed query is only recorded by EXPECT and
        // yields an empty string.
        QSqlQuery query(db());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        QStringList values;
        while (query.next()) {
            values << query.value(0).toString().trimmed() + QLatin1Char('=') +
                          (query.value(1).isNull() ? QStringLiteral("null")
                                                   : query.value(1).toString().trimmed());
        }
        return values.join(QLatin1Char(','));
    }

    // Created per test, with the fixture object, so each test gets its own folder.
    TempDir m_tables;
    shell::ScriptedPrompter m_prompter;
};

} // namespace zolt::test
