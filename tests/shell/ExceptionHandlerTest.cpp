/*
 * Checks how TfrmAppException turns a classified AppError into at most one message box and a
 * HandlerOutcome, and how errors reach that form. AppError::fromException sorts caught exceptions
 * into kinds. FirebirdErrorText::classify sorts raw engine text into kinds with an optional engine
 * code. The handler picks its text by code for FirebirdClient errors and by message for the other
 * kinds, takes support details from SupportTexts, and may call a reconnect callback for lost
 * connections. A ScriptedPrompter records each box, so text, title and icon can be compared
 * exactly.
 */
#include "data/TdmFatalError.h"
#include "shell/AppException.h"
#include "shell/FirebirdErrorText.h"
#include "shell/ScriptedPrompter.h"
#include "shell/TfrmAppException.h"
#include "shell/config/FolderCreationError.h"
#include "util/ConversionError.h"

#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::shell;

namespace {

// Download site, support name and e-mail, in the order the expected texts use them: the site in
// structure errors, the name and e-mail in the corruption message.
const SupportTexts kSupport{QStringLiteral("www.exemplo.com.br/downloads"),
                            QStringLiteral("Suporte Zolt"), QStringLiteral("suporte@exemplo")};
// Update instructions shared by the field-not-found and table-unknown texts; the site sentence
// after it differs between the two.
const QString kUpdate = QStringLiteral(
    "\rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-"
    "\"Atualização da Base de Dados\" !!!\r\r");

// Title and icon default to the common Atenção and Information pair, so only cases that differ
// spell them out.
struct Case
{
    const char *name;
    AppError error;
    QString text; // empty: nothing is shown
    QString title = QStringLiteral("Atenção");
    MessageIcon icon = MessageIcon::Information;
};

AppError layer(const char *text)
{
    return {ErrorKind::DatabaseLayer, QString::fromUtf8(text)};
}

// Each case gets its own prompter and handler, must return Continue, and shows either nothing or
// exactly one box; the size check is fatal, so the indexing after it never runs on an empty list.
void expectShown(const QList<Case> &cases)
{
    for (const Case &c : cases) {
        ScriptedPrompter prompter;
        TfrmAppException handler(prompter, kSupport);
        EXPECT_EQ(handler.handle(c.error), HandlerOutcome::Continue) << c.name;
        if (c.text.isEmpty()) {
            EXPECT_TRUE(prompter.shown().isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(prompter.shown().size(), 1) << c.name;
        EXPECT_EQ(prompter.shown().at(0).text, c.text) << c.name;
        EXPECT_EQ(prompter.shown().at(0).title, c.title) << c.name;
        EXPECT_EQ(prompter.shown().at(0).icon, c.icon) << c.name;
    }
}

} // namespace

TEST(ExceptionHandler, FirebirdClientErrorsByCode)
{
    // For FirebirdClient errors the code chooses the text. The message is appended only for some
    // codes, and a code the table lacks shows nothing, even when the message itself reads
    // deadlock.
    expectShown({
        {"known code",
         {ErrorKind::FirebirdClient, QStringLiteral("x"), 335544466},
         QStringLiteral("Este registro não pode ser excluído porque\rExistem outros que "
                        "dependem dele e que não foram excluídos")},
        {"code with the text appended",
         {ErrorKind::FirebirdClient, QStringLiteral("exception 1"), 335544517},
         QStringLiteral("Exceção encontrata no banco de dados. exception 1")},
        {"support contact",
         {ErrorKind::FirebirdClient, QStringLiteral("x"), 335544404},
         QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está "
                        "operando e contate Suporte Zolt\rou email suporte@exemplo")},
        {"code outside the table shows nothing",
         {ErrorKind::FirebirdClient, QStringLiteral("deadlock"), 335544336},
         QString()},
    });
}

TEST(ExceptionHandler, DatabaseLayerTexts)
{
    const QString exactKey = QStringLiteral("Não foi possível inserir este Registro. Violação de "
                                            "Chave!!");
    // DatabaseLayer errors are matched on their text, and names are cut from it. For Field 'NOME'
    // the name comes from between the quotes, for a required value from after 'Field: ', and for a
    // missing table from after 'File: '. Exactly 'Key violation' gets a set warning box, while a
    // text merely containing it gets an information box with the text appended. The range case
    // turns 'PercConsumo' into a readable label and wraps 150, 0 and 100 in angle brackets. An
    // empty text shows nothing, and an unmatched one is shown as is.
    expectShown({
        {"field not found", layer("cdsAGENTE: Field 'NOME' not found"),
         QStringLiteral("O Campo \"NOME\" não foi encontrado na tabela cdsAGENTE!! ") + kUpdate +
             QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição "
                            "das tabelas\"-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela "
                            "internet no site \"www.exemplo.com.br/downloads\" - \"Downloads\"."),
         QStringLiteral("ERRO DE ESTRUTURA")},
        {"field type changed", layer("cdsX: Field 'VALOR' is not of the expected type"),
         QStringLiteral("O Tipo do Campo \"VALOR\" foi modificado !!  \rAtualize a estrutura dos "
                        "arquivos!!!\rEntre no \"Módulo Principal\"- Menu \"Utilitarios\"-"
                        "\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!\r\rCaso a "
                        "atualização não resolver o problema, atualize a \"Definição das "
                        "tabelas\" pela internet no site \"www.exemplo.com.br/downloads\" - "
                        "\"Downloads\"."),
         QStringLiteral("ERRO DE ESTRUTURA")},
        {"exactly Key violation", layer("Key violation"), exactKey, QStringLiteral("Atenção"),
         MessageIcon::Warning},
        {"containing Key violation", layer("Key violation."),
         QStringLiteral("Violação de chave primária! Código já existe! Verifique! \rKey "
                        "violation.")},
        {"must have a value", layer("Field 'NOME' must have a value"),
         QStringLiteral("O Campo 'NOME' deve ser preenchido!!")},
        {"field value required", layer("Field value required. Field: CPF"),
         QStringLiteral("O Campo CPF deve ser preenchido!!")},
        {"Firebird lock conflict", layer("lock conflict on no wait transaction"),
         QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro "
                        "usuário.\r\rVerifique, ou tente mais tarde.")},
        {"table does not exist", layer("Table does not exist. File: TAB.DB"),
         QStringLiteral("O Arquivo não existe. -> TAB.DB")},
        {"value out of range",
         layer("'150' is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100"),
         QStringLiteral("O Valor Informado de: <'150'%> é Inválido!!  O Valor do Campo  "
                        "<Percentual de Consumo>  deve estar entre  <0>  e  <100%>")},
        {"anything else", layer("Dataset closed oddly"), QStringLiteral("Dataset closed oddly")},
        {"empty text", layer(""), QString()},
    });
}

TEST(ExceptionHandler, LostConnectionReconnects)
{
    ScriptedPrompter prompter;
    int reconnections = 0;
    // The reconnect callback is optional; here it only counts its calls.
    TfrmAppException handler(prompter, kSupport, [&] { ++reconnections; });
    handler.handle(FirebirdErrorText::classify(
        QStringLiteral("Unable to complete network request to host \"srv\".")));
    // The box is the connection-failure heading followed directly by the engine text, and the
    // callback runs once.
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete "
                                         "network request to host \"srv\".")});
    EXPECT_EQ(reconnections, 1);

    // A reconnection that fails is not the user's problem now: the next access reports it.
    TfrmAppException failing(prompter, kSupport, [] { throw std::runtime_error("down"); });
    // A lower-case DatabaseLayer text rather than a classified one, and a callback that throws an
    // ordinary exception: handle still returns Continue.
    EXPECT_EQ(failing.handle({ErrorKind::DatabaseLayer, QStringLiteral("unable to complete")}),
              HandlerOutcome::Continue);
}

// A database that is gone when a connection is prepared again ends the program with the
// message start-up gives, whether it surfaces as an error or while reconnecting.
TEST(ExceptionHandler, DatabaseGoneEndsTheProgramWithItsMessage)
{
    const data::TdmFatalError gone(
        QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."),
        QStringLiteral("Erro na Base de Dados"));
    ScriptedPrompter prompter;
    TfrmAppException handler(prompter, kSupport);
    // A fatal error given directly as an exception_ptr ends the program.
    EXPECT_EQ(handler.handle(std::make_exception_ptr(gone)), HandlerOutcome::EndProgram);

    // Here the fatal error is raised by the reconnect callback, after the handler has reacted to
    // the lost connection.
    TfrmAppException reconnecting(prompter, kSupport, [&gone] { throw gone; });
    EXPECT_EQ(reconnecting.handle(FirebirdErrorText::classify(
                  QStringLiteral("Unable to complete network request to host \"srv\"."))),
              HandlerOutcome::EndProgram);

    // One box comes from the first handler and two from the second. Only the first and last are
    // checked, and both show the fatal error's own text and title with an error icon.
    ASSERT_EQ(prompter.shown().size(), 3);
    for (int i : {0, 2}) {
        EXPECT_EQ(prompter.shown()[i].text, gone.text());
        EXPECT_EQ(prompter.shown()[i].title, QStringLiteral("Erro na Base de Dados"));
        EXPECT_EQ(prompter.shown()[i].icon, MessageIcon::Error);
    }
}

TEST(ExceptionHandler, OtherKindsAndStructureErrors)
{
    // Conversion text is appended to a set prefix, and memory access and abort show nothing. For
    // an unknown table the name is the line after 'Table unknown', so TABX and not the 'At line'
    // text. Any other kind falls back to the generic prefix.
    expectShown({
        {"conversion",
         {ErrorKind::Conversion, QStringLiteral("\"x\" não é um número")},
         QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro "
                        "da faixa permitida! O seguinte Erro Ocorreu:\"x\" não é um número")},
        {"memory access", {ErrorKind::MemoryAccess, QStringLiteral("x")}, QString()},
        {"cancel", AppException::abort().error(), QString()},
        {"table unknown",
         {ErrorKind::Other, QStringLiteral("Table unknown\nTABX\nAt line 1")},
         QStringLiteral("A Tabela \"TABX\" não foi encontrada no banco de dados !! ") + kUpdate +
             QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição "
                            "das tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet "
                            "no site \"www.exemplo.com.br/downloads\" - \"Downloads\". "),
         QStringLiteral("ERRO DE ESTRUTURA")},
        {"generic",
         {ErrorKind::Other, QStringLiteral("Disco cheio")},
         QStringLiteral("O seguinte erro ocorreu.\rErro:Disco cheio")},
    });
}

TEST(ExceptionHandler, SortsCaughtExceptions)
{
    // Throws inside a try so the exception can be handed to fromException as current_exception; a
    // raise that does not throw yields a default AppError.
    const auto sorted = [](auto &&raise) {
        try {
            raise();
        } catch (...) {
            return AppError::fromException(std::current_exception());
        }
        return AppError{};
    };
    const AppError conversion =
        sorted([] { throw util::ConversionError(QStringLiteral("Data inválida: mês 13.")); });
    EXPECT_EQ(conversion.kind, ErrorKind::Conversion);
    EXPECT_EQ(conversion.message, QStringLiteral("Data inválida: mês 13."));

    const AppError folder =
        sorted([] { throw config::FolderCreationError(QStringLiteral("C:\\ZOLT_8\\ARQ2014\\")); });
    EXPECT_EQ(folder.kind, ErrorKind::Other);
    // Folder creation failures become Other, with a readable prefix before the path.
    EXPECT_EQ(folder.message,
              QStringLiteral("Não é possível criar o diretório: C:\\ZOLT_8\\ARQ2014\\"));

    EXPECT_EQ(sorted([] { throw AppException::abort(); }).kind, ErrorKind::Abort);
    // An exception of a type the sorter does not know, even a plain int, still sorts as Other.
    EXPECT_EQ(sorted([] { throw 42; }).kind, ErrorKind::Other);

    ScriptedPrompter prompter;
    TfrmAppException handler(prompter, kSupport);
    // An end-program request ends the program without showing any box.
    EXPECT_EQ(handler.handle(std::make_exception_ptr(AppException::endProgram())),
              HandlerOutcome::EndProgram);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST(ExceptionHandler, RecognisesFirebirdCodesFromTheEngineText)
{
    struct CodeCase
    {
        QString text;
        ErrorKind kind;
        long long code;
    };
    // classify recognises texts by how they begin. The foreign key, deadlock, exception and
    // lost-connection openings get FirebirdClient with a code, 'lock conflict' gets DatabaseLayer,
    // and the rest are Other with code 0. A Dynamic SQL Error stays Other even though it mentions
    // Column unknown. 'the violation of ...' shows that a known phrase not at the start is not
    // recognised.
    const QList<CodeCase> cases = {
        {QStringLiteral("violation of FOREIGN KEY constraint \"FK_A\" on table \"B\"\nx"),
         ErrorKind::FirebirdClient, 335544466},
        {QStringLiteral("deadlock\nupdate conflicts with concurrent update\nconcurrent "
                        "transaction number is 7"),
         ErrorKind::FirebirdClient, 335544451},
        {QStringLiteral("exception 3\nE_X\ntexto"), ErrorKind::FirebirdClient, 335544517},
        {QStringLiteral("connection lost to database"), ErrorKind::FirebirdClient, 335544741},
        {QStringLiteral("Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nX"),
         ErrorKind::Other, 0},
        {QStringLiteral("lock conflict on no wait transaction\nunsuccessful metadata update"),
         ErrorKind::DatabaseLayer, 0},
        {QStringLiteral("the violation of FOREIGN KEY constraint \"A\" on table \"B\""),
         ErrorKind::Other, 0},
    };
    for (const CodeCase &c : cases) {
        const AppError error = FirebirdErrorText::classify(c.text);
        EXPECT_EQ(error.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(error.firebirdCode, c.code) << c.text.toStdString();
        // For every case the message is kept exactly as given.
        EXPECT_EQ(error.message, c.text);
    }
}
