#pragma once

#include "support/SuiteDatabaseTest.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <memory>

namespace zolt::test {

// A suite database shared by a test suite, with a switch for provoking a refusal of the
// journal or of the registers on demand: a row of TESTE_FALHA names the commitment number,
// the journal account or the register key that the database then refuses to change.
inline const char *const kFailureSwitch = R"(
CREATE EXCEPTION E_FALHA 'falha provocada pelo teste';
CREATE TABLE TESTE_FALHA (CHAVE VARCHAR(20));
SET TERM ^ ;
CREATE TRIGGER CONDIA_TCE_FALHA FOR CONDIA_TCE ACTIVE BEFORE UPDATE OR DELETE POSITION 0 AS
BEGIN
  IF (DELETING) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM TESTE_FALHA F WHERE F.CHAVE = OLD.NDOC)) THEN EXCEPTION E_FALHA;
  END
  ELSE IF (EXISTS (SELECT 1 FROM TESTE_FALHA F WHERE F.CHAVE = NEW.NDOC OR
                   F.CHAVE = NEW.CONTA_XML)) THEN EXCEPTION E_FALHA;
END^
CREATE TRIGGER DESCON_FALHA FOR DESCON ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  IF (EXISTS (SELECT 1 FROM TESTE_FALHA F WHERE F.CHAVE = NEW.CONTA)) THEN EXCEPTION E_FALHA;
END^
CREATE TRIGGER SAGRES_FORNECEDOR_FALHA FOR SAGRES_FORNECEDOR ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  IF (EXISTS (SELECT 1 FROM TESTE_FALHA F WHERE F.CHAVE = NEW.CPFCNPJ)) THEN EXCEPTION E_FALHA;
END^
CREATE TRIGGER TABPROGRAMA_FALHA FOR TABPROGRAMA ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  IF (EXISTS (SELECT 1 FROM TESTE_FALHA F WHERE F.CHAVE = NEW.PROGRAMA)) THEN EXCEPTION E_FALHA;
END^
SET TERM ; ^
)";

class CorrectionsTest : public SuiteDatabaseTest
{
protected:
    static void SetUpTestSuite() { createSuite(kFailureSwitch, QStringLiteral("falhas")); }

    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
        for (const char *table :
             {"TESTE_FALHA", "CONDIA_TCE", "DESPES", "DESDIS", "DESCON", "SAGRES_FORNECEDOR",
              "TABPROGRAMA", "TABUNIDADE", "TABEMPRESA", "CONPLA_TCE", "CADCLI"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        exec(QStringLiteral("INSERT INTO CADCLI (MEXER, EST) VALUES ('2016', 'PI')"));
    }

    void exec(const QString &statement) const
    {
        QSqlQuery query(db());
        ASSERT_TRUE(query.exec(statement))
            << statement.toStdString() << ": " << query.lastError().text().toStdString();
    }
    void exec(const QStringList &statements) const
    {
        for (const QString &statement : statements)
            exec(statement);
    }
    // Rows of a query on the test's connection, values joined with '|' (null as "null").
    QStringList rows(const QString &sql) const
    {
        QSqlQuery query(db());
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!query.exec(sql)) {
            ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
            return {};
        }
        QStringList result;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant value = query.value(i);
                values << (value.isNull() ? QStringLiteral("null") : value.toString().trimmed());
            }
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }
};

} // namespace zolt::test
