/*
 * Drives ErrorTranslator::TRADUZ_ERRO with engine error texts and checks the outcome it returns.
 * Through a ScriptedPrompter it also checks every message box it shows, in order, with its title
 * and icon. Each recognised fragment in the text adds its own box, and a text with none gets the
 * generic box. Blocked-database texts make the translator ask a DatabaseBlockReader once for the
 * lock record. The fake reader here counts those reads, so the tests can prove when the check
 * happens and when it is skipped.
 */
#include "shell/ErrorTranslator.h"
#include "shell/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using namespace zolt::shell;

namespace {

// Constant headings the translator puts before the excerpt or text it appends; expected boxes are
// built by concatenation, so only the appended part varies per case.
const QString kForeignKey = QStringLiteral(
    "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
    "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:");
const QString kPrimaryKey = QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro "
                                           "já Existe...\r\rA Operação será cancelada.\r");
const QString kRequired = QStringLiteral(
    "Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor");
const QString kColumn = QStringLiteral(
    "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
    "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
    "Encontrado:");
const QString kAnulado = QStringLiteral(
    "Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já "
    "existir uma anulação! \rA Operação será cancelada.\r\r Checagem:");
const QString kDeadlock = QStringLiteral(
    "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema "
    "entre em contato com seu representante ou suporte técnico, informando o problema "
    "abaixo.\r\rDescrição do problema: \r");
const QString kGeneric = QStringLiteral("Ocorreram Problemas...\r");
const QString kBlocked = QStringLiteral(
    "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\rA "
    "Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ");

// Returns a set lock record, or throws when built with fails set, so the tests can cover a
// readable lock, an unlocked database and an unreadable one.
class FakeBlockReader : public DatabaseBlockReader
{
public:
    explicit FakeBlockReader(DatabaseBlock block, bool fails = false)
        : m_block(std::move(block)), m_fails(fails)
    {
    }
    DatabaseBlock read() override
    {
        ++reads;
        if (m_fails)
            throw std::runtime_error("cannot attach");
        return m_block;
    }
    // Incremented before the failure check, so a read that throws still counts.
    int reads = 0;

private:
    DatabaseBlock m_block;
    bool m_fails;
};

struct Case
{
    const char *name;
    QString text;
    QStringList expected; // every box, in order
    // Most fragments report and let the program go on; cases that contain a deadlock override this
    // with EndProgram.
    TranslationOutcome outcome = TranslationOutcome::Reported;
};

} // namespace

TEST(TRADUZ_ERRO, ShowsOneMessagePerMatchingFragmentInOrder)
{
    const QString fk = QStringLiteral("violation of FOREIGN KEY constraint \"FK_EMPENHO_1\" on "
                                      "table \"LIQUIDACAO\"");
    // Holds both a primary-key marker and a quoted FK_ name; the boxes come out foreign key first
    // even though PK_ appears earlier in the text.
    const QString both = QStringLiteral("x PK_EMPENHO y \"FK_LIQ\" z");
    const QString anulado = QStringLiteral("exception 2\nE_X\nVALOR_MENOR_ANULADO\nAt trigger");
    const QString deadlock = QStringLiteral("deadlock\nupdate conflicts with concurrent update");
    const QString unq = QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint "
                                       "\"UNQ_EMPENHO_NUMERO\" on table \"anulação\"");
    const QString nulo = QStringLiteral("validation error for column \"EMPENHO\".\"NUMERO\", "
                                        "value \"*** null ***\"");
    const QString column = QStringLiteral("Column unknown\nnaoexiste");
    // A foreign key excerpt starts at FK_ and stops after the next double quote. The anulado
    // excerpt has no quote and runs to the end. Primary key and unknown column append the whole
    // text upper-cased, and only a to z are changed, so 'anulação' becomes 'ANULAçãO'. The search
    // ignores case ('fk_x' is found), while excerpts keep the original letters.
    const QList<Case> cases = {
        {"foreign key excerpt ends at the quote", fk, {kForeignKey + "\nFK_EMPENHO_1\""}},
        {"foreign key before primary key",
         both,
         {kForeignKey + "\nFK_LIQ\"", kPrimaryKey + "X PK_EMPENHO Y \"FK_LIQ\" Z"}},
        {"excerpt without a quote runs to the end",
         anulado,
         {kAnulado + "\nVALOR_MENOR_ANULADO\nAt trigger"}},
        {"deadlock keeps the text as received",
         deadlock,
         {kDeadlock + deadlock},
         TranslationOutcome::EndProgram},
        {"deadlock and foreign key",
         QStringLiteral("deadlock FK_A"),
         {kDeadlock + "deadlock FK_A", kForeignKey + "\nFK_A"},
         TranslationOutcome::EndProgram},
        {"unique constraint in Firebird's words",
         unq,
         {kPrimaryKey + "VIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT \"UNQ_EMPENHO_NUMERO\" ON "
                        "TABLE \"ANULAçãO\""}},
        {"unique index in lower case",
         QStringLiteral("in unique index \"IX\""),
         {kPrimaryKey + "IN UNIQUE INDEX \"IX\""}},
        {"required field, original wording",
         QStringLiteral("Field 'NOME' must have a value"),
         {kRequired}},
        {"required field, Firebird's wording", nulo, {kRequired}},
        {"unknown column appends the upper-cased text",
         column,
         {kColumn + "COLUMN UNKNOWN\nNAOEXISTE"}},
        {"nothing known",
         QStringLiteral("arithmetic exception"),
         {kGeneric + "arithmetic exception"}},
        {"fk_ in lower case is found too",
         QStringLiteral("constraint fk_x"),
         {kForeignKey + "\nfk_x"}},
    };
    // A fresh prompter per case keeps earlier boxes out of the comparison; a null block reader is
    // enough because no case here depends on the lock record.
    for (const Case &c : cases) {
        ScriptedPrompter prompter;
        ErrorTranslator translator(prompter, nullptr);
        EXPECT_EQ(translator.TRADUZ_ERRO(c.text), c.outcome) << c.name;
        EXPECT_EQ(prompter.texts(), c.expected) << c.name;
        for (const auto &shown : prompter.shown()) {
            // Only the deadlock box is a warning titled Atenção; every other box, the generic one
            // included, is an error titled Erro.
            const bool isDeadlock = shown.text.startsWith(kDeadlock);
            EXPECT_EQ(shown.title, isDeadlock ? QStringLiteral("Atenção") : QStringLiteral("Erro"))
                << c.name;
            EXPECT_EQ(shown.icon, isDeadlock ? MessageIcon::Warning : MessageIcon::Error) << c.name;
        }
    }
}

TEST(TRADUZ_ERRO, BlockedDatabaseMessageDependsOnTheLockCheck)
{
    // Only a to z are upper-cased: the suite's mixed-case text matches the fragment with its
    // lower-case accented letters; the all-capitals spelling of the lock trigger is known too.
    const QString mixed = QStringLiteral("exception 1\nOperação não permitida, banco de dados "
                                         "bloqueado!");
    // The same words in capitals, with capital accented letters that the a-to-z upper-casing could
    // never produce from the mixed text.
    const QString capitals = QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!");
    const QString catastrophic = QStringLiteral("Falha catastrófica");
    // Lock record fields in order: the flag, where S means locked and N not, then the user who
    // locked it and that user's message.
    const DatabaseBlock locked{QStringLiteral("S"), QStringLiteral("JOSÉ"),
                               QStringLiteral("Backup")};
    const DatabaseBlock unlocked{QStringLiteral("N"), QString(), QString()};
    struct BlockCase
    {
        const char *name;
        QString text;
        std::optional<DatabaseBlock> block; // none: the reader fails
        QStringList expected;
    };
    // A locked database replaces the heading with the lock heading, the user's name and message,
    // then 'Erro:' and the original text. An unlocked one shows the engine text alone with no
    // heading, so 'Falha catastrófica' also counts as a lock fragment. An unreadable lock falls
    // back to the generic box.
    const QList<BlockCase> cases = {
        {"locked",
         mixed,
         locked,
         {kBlocked + "JOSÉ\rMensagem do usuário: Backup\r\rErro:" + mixed}},
        {"locked, capitals",
         capitals,
         locked,
         {kBlocked + "JOSÉ\rMensagem do usuário: Backup\r\rErro:" + capitals}},
        {"not locked shows the text alone", catastrophic, unlocked, {catastrophic}},
        {"lock unreadable falls back to the generic text", mixed, std::nullopt, {kGeneric + mixed}},
    };
    for (const BlockCase &c : cases) {
        ScriptedPrompter prompter;
        // With no record the reader still needs one, so an empty DatabaseBlock is passed and the
        // fails flag makes read throw instead.
        FakeBlockReader reader(c.block.value_or(DatabaseBlock{}), !c.block.has_value());
        ErrorTranslator translator(prompter, &reader);
        EXPECT_EQ(translator.TRADUZ_ERRO(c.text), TranslationOutcome::Reported) << c.name;
        EXPECT_EQ(prompter.texts(), c.expected) << c.name;
        // Exactly one read per translation, whichever way it ends.
        EXPECT_EQ(reader.reads, 1) << c.name;
        for (const auto &shown : prompter.shown())
            EXPECT_EQ(shown.title, QStringLiteral("Erro")) << c.name;
    }

    ScriptedPrompter prompter;
    // Without any reader the lock cannot be checked, and the result matches the failing-reader
    // case.
    ErrorTranslator noReader(prompter, nullptr);
    (void)noReader.TRADUZ_ERRO(mixed);
    EXPECT_EQ(prompter.texts(), QStringList{kGeneric + mixed});
}

TEST(TRADUZ_ERRO, LockCheckIsOnlyMadeForTheLockFragments)
{
    ScriptedPrompter prompter;
    FakeBlockReader reader(DatabaseBlock{QStringLiteral("S"), {}, {}});
    ErrorTranslator translator(prompter, &reader);
    (void)translator.TRADUZ_ERRO(QStringLiteral("violation of FOREIGN KEY constraint \"FK_A\""));
    (void)translator.TRADUZ_ERRO(QStringLiteral("OPERAÇÃO PERMITIDA"));
    // Neither a foreign key text nor the capitals without NÃO reach the reader, so the lock record
    // is fetched only when a lock fragment is present.
    EXPECT_EQ(reader.reads, 0);
}
