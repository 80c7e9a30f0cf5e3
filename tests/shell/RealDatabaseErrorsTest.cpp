/*
 * Runs the error handling against a real Firebird database built from a fixture whose constraints
 * and triggers fail. Each test provokes an error with SQL. It then compares what
 * ErrorTranslator::reportWriteError shows with what TfrmAppException shows for the same QSqlError
 * after AppException::fromSqlError. Both write to one ScriptedPrompter, which is cleared before
 * each comparison. The translator's CadcliBlockReader reaches the lock record through the location
 * and credentials it is given, so the locking test sets that record with ordinary SQL first.
 */
#include "data/DatabaseCreator.h"
#include "data/FirebirdConnection.h"
#include "shell/AppException.h"
#include "shell/CadcliBlockReader.h"
#include "shell/ErrorTranslator.h"
#include "shell/ScriptedPrompter.h"
#include "shell/TfrmAppException.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::shell;
using test::FirebirdTestTarget;

namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kErro = QStringLiteral("Erro");
const QString kStructure = QStringLiteral("ERRO DE ESTRUTURA");
// Only the download site is filled in the handler's support texts; the structure messages below
// show it.
const QString kDownloads = QStringLiteral("www.exemplo.com.br");

struct Box
{
    QString text;
    QString title;
    MessageIcon icon;
};

// Errors provoked on a small database whose constraints and triggers fail as the suite's do,
// and what the write translation and the exception handler make of them.
class RealDatabaseErrors : public ::testing::Test
{
protected:
    // Needs a Firebird target, then creates a new database in the temporary folder from the
    // fixture script and opens a connection to it, so every test starts from the fixture's rows.
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        m_location = FirebirdTestTarget::location(m_dir.filePath(QStringLiteral("erros.fdb")));
        data::DatabaseCreator(FirebirdTestTarget::credentials())
            .create(m_location, {QStringLiteral(ZOLT_ERROR_FIXTURE)});
        m_connection = std::make_unique<data::FirebirdConnection>(
            m_location, FirebirdTestTarget::credentials());
        m_connection->open();
    }

    // A statement that unexpectedly succeeds is recorded as a failure, but the test goes on with
    // whatever lastError then holds.
    QSqlError fail(const QString &sql)
    {
        QSqlQuery query(m_connection->database());
        EXPECT_FALSE(query.exec(sql)) << sql.toStdString();
        return query.lastError();
    }

    void run(const QString &sql)
    {
        QSqlQuery query(m_connection->database());
        // Setup statements must succeed, so a failure stops the test and prints the engine text.
        ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    }

    // What TRADUZ_ERRO shows for the error, through the hook the datasets call.
    void expectTranslation(const QSqlError &error, const QList<Box> &expected)
    {
        expectBoxes([&] { m_translator.reportWriteError(error); }, expected);
    }

    // What the exception handler shows when the same error is left uncaught.
    void expectHandled(const QSqlError &error, const QList<Box> &expected)
    {
        expectBoxes([&] { m_handler.handle(AppException::fromSqlError(error).error()); }, expected);
    }

    // The count check is fatal and prints every shown text, so a mismatch reveals what appeared
    // instead; each box is then compared field by field.
    void expectBoxes(const std::function<void()> &show, const QList<Box> &expected)
    {
        m_prompter.clear();
        show();
        ASSERT_EQ(m_prompter.shown().size(), expected.size())
            << m_prompter.texts().join(QStringLiteral("\n---\n")).toStdString();
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(m_prompter.shown().at(i).text, expected.at(i).text);
            EXPECT_EQ(m_prompter.shown().at(i).title, expected.at(i).title);
            EXPECT_EQ(m_prompter.shown().at(i).icon, expected.at(i).icon);
        }
    }

    test::TempDir m_dir;
    data::DatabaseLocation m_location;
    std::unique_ptr<data::FirebirdConnection> m_connection;
    ScriptedPrompter m_prompter;
    // The lambda reads m_location on each use, so it sees the value SetUp assigns later; the
    // reader is declared before the translator that keeps its address, which member order
    // requires.
    CadcliBlockReader m_reader{[this] { return m_location; }, FirebirdTestTarget::credentials()};
    ErrorTranslator m_translator{m_prompter, &m_reader};
    TfrmAppException m_handler{m_prompter, SupportTexts{kDownloads, {}, {}}};
};

} // namespace

TEST_F(RealDatabaseErrors, ForeignKeyViolation)
{
    const QList<Box> translated = {
        {QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está "
                        "tentando alterar ou excluir...\rA Operação será cancelada.\r\r Erro de "
                        "chave estrangeira:\nFK_EMPENHO_1\""),
         kErro, MessageIcon::Error}};
    const QList<Box> handled = {
        {QStringLiteral("Este registro não pode ser excluído porque\rExistem outros que "
                        "dependem dele e que não foram excluídos"),
         kAtencao, MessageIcon::Information}};
    // Inserting a child whose parent is missing and deleting a parent that still has children
    // raise the same constraint, so both statements yield identical boxes. The translator shows
    // its excerpt of the constraint name, and the handler shows a set text chosen from the engine
    // code.
    for (const QString &sql : {QStringLiteral("INSERT INTO LIQUIDACAO (ID, ID_EMPENHO) VALUES "
                                              "(2, 99)"),
                               QStringLiteral("DELETE FROM EMPENHO WHERE ID = 1")}) {
        const QSqlError error = fail(sql);
        expectTranslation(error, translated);
        expectHandled(error, handled);
    }
}

TEST_F(RealDatabaseErrors, UniqueAndPrimaryKeyViolations)
{
    const QString primary = QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro "
                                           "já Existe...\r\rA Operação será cancelada.\r");
    const Box handled{QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado"),
                      kAtencao, MessageIcon::Information};

    const QSqlError unique =
        fail(QStringLiteral("INSERT INTO EMPENHO (ID, NUMERO) VALUES (2, '0001')"));
    // A unique constraint goes to the primary key box, with the whole engine text upper-cased,
    // including the problematic key value line.
    expectTranslation(unique,
                      {{primary + QStringLiteral("VIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT "
                                                 "\"UNQ_EMPENHO_NUMERO\" ON TABLE \"EMPENHO\"\n"
                                                 "PROBLEMATIC KEY VALUE IS (\"NUMERO\" = '0001')"),
                        kErro, MessageIcon::Error}});
    // The handler replaces the engine text with a set duplicate-key sentence.
    expectHandled(unique, {handled});

    const QSqlError key =
        fail(QStringLiteral("INSERT INTO EMPENHO (ID, NUMERO) VALUES (1, '0002')"));
    expectTranslation(key, {{primary + QStringLiteral("VIOLATION OF PRIMARY OR UNIQUE KEY "
                                                      "CONSTRAINT \"PK_EMPENHO\" ON TABLE "
                                                      "\"EMPENHO\"\nPROBLEMATIC KEY VALUE IS "
                                                      "(\"ID\" = 1)"),
                             kErro, MessageIcon::Error}});
}

TEST_F(RealDatabaseErrors, UnknownColumnAndTable)
{
    // Shared middle of both structure messages; %1 supplies the ending and place, so 'encontrad'
    // becomes 'encontrado na tabela' for a column and 'encontrada no banco de dados' for a table.
    const QString howTo = QStringLiteral(
        " não foi encontrad%1 !! \rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo "
        "Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a "
        "atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" ");
    const QSqlError column = fail(QStringLiteral("UPDATE EMPENHO SET NAOEXISTE = 1"));
    // The translator upper-cases the entire engine text, so the Dynamic SQL Error heading and the
    // position line appear as well.
    expectTranslation(column,
                      {{QStringLiteral("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de "
                                       "Dados...\rEfetuar Atualização do TABDEF...\r\rPode ser "
                                       "Necessário Atualizar o Banco do Exercicio Anterior\r\rErro "
                                       "Campo Não Encontrado:DYNAMIC SQL ERROR\nSQL ERROR CODE = "
                                       "-206\nCOLUMN UNKNOWN\nNAOEXISTE\nAT LINE 1, COLUMN 20"),
                        kErro, MessageIcon::Error}});
    // The handler instead extracts just the column name and adds update advice with the configured
    // site.
    expectHandled(column, {{QStringLiteral("O Campo \"NAOEXISTE\"") +
                                howTo.arg(QStringLiteral("o na tabela")) +
                                QStringLiteral("através do módulo \"atualizador automático via "
                                               "internet\" ou pelo site \"www.exemplo.com.br\" - "
                                               "\"Downloads\"."),
                            kStructure, MessageIcon::Information}});

    const QSqlError table = fail(QStringLiteral("SELECT * FROM NAOEXISTE"));
    // Only the handler is checked for a missing table.
    expectHandled(table, {{QStringLiteral("A Tabela \"NAOEXISTE\"") +
                               howTo.arg(QStringLiteral("a no banco de dados")) +
                               QStringLiteral("pelo atualizador automático ou pela internet no "
                                              "site \"www.exemplo.com.br\" - \"Downloads\". "),
                           kStructure, MessageIcon::Information}});
}

TEST_F(RealDatabaseErrors, TriggerChecksAndRequiredField)
{
    // The fixture's trigger rejects the update; the excerpt from VALOR_MENOR_ANULADO to the end
    // keeps the engine's original case.
    expectTranslation(fail(QStringLiteral("UPDATE EMPENHO SET VALOR = 10 WHERE ID = 1")),
                      {{QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o "
                                       "valor poderá ficar negativo devido já existir uma "
                                       "anulação! \rA Operação será cancelada.\r\r Checagem:\n"
                                       "VALOR_MENOR_ANULADO\nAt trigger 'EMPENHO_ANULADO' line: "
                                       "4, col: 5"),
                        kErro, MessageIcon::Error}});
    // A NULL in the required column gets the set required-field box, with no engine text appended.
    expectTranslation(fail(QStringLiteral("INSERT INTO EMPENHO (ID, NUMERO) VALUES (3, NULL)")),
                      {{QStringLiteral("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\r"
                                       "Favor Informar um Valor"),
                        kErro, MessageIcon::Error}});
}

TEST_F(RealDatabaseErrors, LockedDatabaseNamesWhoLockedIt)
{
    // Setting the lock record makes the fixture's lock trigger reject the next write.
    run(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'JOSÉ DA SILVA', "
                       "BLOQMSG = 'Cópia de segurança em andamento'"));
    const QSqlError error = fail(QStringLiteral("UPDATE EMPENHO SET VALOR = 200 WHERE ID = 1"));
    // The engine's full message, with the lock phrase in capitals, is appended unchanged after
    // 'Erro:' in the translated box and after the exception prefix in the handled box.
    const QString text = QStringLiteral("exception 1\nE_BANCO_BLOQUEADO\nOPERAÇÃO NÃO PERMITIDA, "
                                        "BANCO DE DADOS BLOQUEADO!\nAt trigger 'EMPENHO_BLOQUEIO' "
                                        "line: 4, col: 5");
    expectTranslation(error, {{QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de "
                                              "dados bloqueado para manutenção!\r\rA Operação "
                                              "será cancelada.\r\rUsuário responsável pelo "
                                              "bloqueio: JOSÉ DA SILVA\rMensagem do usuário: "
                                              "Cópia de segurança em andamento\r\rErro:") +
                                   text,
                               kErro, MessageIcon::Error}});
    // The handler has no lock reader and treats the text as an engine exception by its code.
    expectHandled(error, {{QStringLiteral("Exceção encontrata no banco de dados. ") + text,
                           kAtencao, MessageIcon::Information}});

    // The lock cannot be read (the year's database is not where the configuration says):
    // the generic message replaces the lock message.
    CadcliBlockReader lost([this] { return FirebirdTestTarget::location(m_dir.filePath("x.fdb")); },
                           FirebirdTestTarget::credentials());
    // This translator's reader points at a database file that was never created, so reading the
    // lock fails.
    ErrorTranslator translator(m_prompter, &lost);
    // With the lock unreadable, the translator shows the generic heading with the same text.
    expectBoxes([&] { translator.reportWriteError(error); },
                {{QStringLiteral("Ocorreram Problemas...\r") + text, kErro, MessageIcon::Error}});
}
