#pragma once

// A small municipality for generation runs: a city hall (1), a chamber (3) and a fund (7) under
// managing unit 101, an entity of another unit (5) and one without a type (9); the registers
// the checks require; budget units, programmes and actions inserted in January (one unit has
// no name, so January logs errors) and one clean programme inserted in February; the budget of
// the one dotation, and a journal closed for the year. The cash account has the standard class
// and no insertion date until January stamps it, so later months have no bank reconciliation
// to send.

#include "data/DatabaseCreator.h"
#include "data/SchemaScripts.h"
#include "sagres/GenerationEnvironment.h"
#include "sagres/GenerationInputs.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "util/DataPacket.h"

#include <QDir>

namespace zolt::test {

inline const char *generationFixtureSql()
{
    return R"(
INSERT INTO CADCLI (MEXER) VALUES ('2014');
INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTPUBL, TIPO_LANC, MODULO) VALUES (1, '12', '2013-05-10', 'NV', 'PPA');
INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTPUBL, TIPO_LANC, MODULO) VALUES (2, '7', '2013-06-01', 'NV', 'LDO');
INSERT INTO PARAMORC (PERCE, LEI) VALUES (25, '12');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE) VALUES (1, 'PREFEITURA', '1', 101, '0101');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'CAMARA', '2', 101);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (7, 'FUNDO', '3', 101);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (5, 'OUTRA UG', '3', 202);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (9, 'SEM TIPO', NULL, 303);
INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('0101', 'Secretaria de Administração', '2014-01-10');
INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('0202', NULL, '2014-01-10');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC, DT_INSERIR) VALUES (1, 1, 'N', '0101', '33190110', 1000, '2014-01-10');
INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSPI, DT_INSERIR) VALUES ('1', 1, '31110101', '1', NULL);
INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSPI, DT_INSERIR) VALUES ('5', 5, '31110101', '1', NULL);
INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (1, '123.456.789-09', 'GESTORA');
INSERT INTO TCEPI_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (1, 1, '0101', '2014-01-02');
INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (1, 1, '0101', '2014-01-02');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0001', 'Gestão Administrativa', '2014-01-10');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0002', 'Programa de Fevereiro', '2014-02-15');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, DT_INSERIR) VALUES ('2001', 'Manutenção', '2', '2014-01-10');
INSERT INTO DESORC (FICHA, DOTAC, CODLO) VALUES (1, 1000, '0101');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC) VALUES ('111110100', '(0)');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, DEBIT, CREDI, IE, UG) VALUES (1, 1, '2014-12-31', '111110100', 0, 0, 33, 1);
)";
}

inline CreatedDatabase::Filler generationFixture()
{
    return CreatedDatabase::fixture(generationFixtureSql(), QStringLiteral("dados"));
}

// The suite database at a given place (a program folder's year database).
inline void createGenerationSuite(const data::DatabaseLocation &location)
{
    data::DatabaseCreator(FirebirdTestTarget::credentials())
        .create(location, data::SchemaScripts::suite(), generationFixture());
}

// The three court code lists every run needs, and the revenue list.
inline void writeCourtTables(const QString &folder)
{
    QDir().mkpath(folder);
    util::DataPacket sub;
    sub.fields = {{QStringLiteral("ELEMENTO"), QStringLiteral("string"), 2},
                  {QStringLiteral("SUB"), QStringLiteral("string"), 3},
                  {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 256}};
    sub.rows = {{QStringLiteral("30"), QStringLiteral("001"), QStringLiteral("Combustíveis")}};
    sub.save(QDir(folder).filePath(QStringLiteral("TCEPI_SUBELEMDESP_2014.XML")));
    util::DataPacket codes;
    codes.fields = {{QStringLiteral("CODIGO"), QStringLiteral("string"), 256},
                    {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 256}};
    codes.rows = {{QStringLiteral("01 "), QStringLiteral("Recursos Ordinários")}};
    for (const char *name : {"TCEPI_FONTE_RECURSO_2014.XML", "TCEPI_CODIGO_APLICACAO_2014.XML",
                             "TCEPI_RECEITAORC_2015.XML"})
        codes.save(QDir(folder).filePath(QString::fromLatin1(name)));
}

// The folders, court tables, environment and inputs of a delivery of the fixture's city hall
// under the work folder; month and the rest are each test's own.
inline void prepareGenerationRun(const QString &work, const QSqlDatabase &db,
                                 sagres::GenerationEnvironment &env,
                                 sagres::GenerationInputs &inputs)
{
    const QDir folder(work);
    for (const char *name : {"program", "data", "td", "out"})
        QDir().mkpath(folder.filePath(QString::fromLatin1(name)));
    writeCourtTables(folder.filePath(QStringLiteral("td")));
    env.database = db;
    env.exerciseYear = QStringLiteral("2014");
    env.programFolder = folder.filePath(QStringLiteral("program"));
    env.dataFolder = folder.filePath(QStringLiteral("data"));
    env.courtTablesFolder = folder.filePath(QStringLiteral("td"));
    inputs.entity = QStringLiteral("1");
    inputs.unit = QStringLiteral("101");
    // The window always shows the picked entity's name; the header may not go without it.
    inputs.entityName = QStringLiteral("PREFEITURA MUNICIPAL DE TESTE");
    inputs.cpfContador = QStringLiteral("111.444.777-35");
    inputs.cpfGestor = QStringLiteral("529.982.247-25");
    inputs.basePath = folder.filePath(QStringLiteral("out"));
    inputs.user = QStringLiteral("ANA");
}

} // namespace zolt::test
