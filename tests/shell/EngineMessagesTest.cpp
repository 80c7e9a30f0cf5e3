/*
 * Feeds application messages that carry English engine wording through EngineMessages::forUser and
 * compares the result with the expected Portuguese text. Each case pairs a UTF-8 input with its
 * whole expected output, so the application's own prefix and line breaks must come through
 * untouched.
 */
#include "shell/EngineMessages.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using zolt::shell::EngineMessages;

// The engine's words that reached users, as our messages carried them, come out in
// Portuguese; a reason the table does not know is kept as the engine gave it.
TEST(EngineMessages, PutTheEnginesWordsInPortuguese)
{
    // Plain C strings keep the table a compile-time aggregate; they become QStrings only inside
    // the loop.
    const struct
    {
        const char *message;
        const char *expected;
    } cases[] = {
        {"Não foi possível abrir o banco de dados \"/w/ZOLT2016.FDB\": no permission for "
         "read-write access to database /w/ZOLT2016.FDB",
         "Não foi possível abrir o banco de dados \"/w/ZOLT2016.FDB\": sem permissão para gravar "
         "no banco de dados /w/ZOLT2016.FDB (o arquivo, a pasta ou o disco só permite leitura)"},
        {"Erro ao gravar os fornecedores:\nattempted update on read-only database",
         "Erro ao gravar os fornecedores:\no banco de dados está marcado como somente leitura; "
         "peça ao administrador que o libere para gravação"},
        {"Erro ao ler a entidade:\nError reading data from the connection.",
         "Erro ao ler a entidade:\na conexão com o servidor do banco de dados caiu (o servidor "
         "Firebird parou ou a rede falhou)"},
        {"Erro ao ler o saldo:\narithmetic exception, numeric overflow, or string truncation\n"
         "string right truncation\nexpected length 21, actual 23",
         "Erro ao ler o saldo:\num valor não cabe no campo do banco de dados\no texto é mais longo "
         "que o campo do banco de dados\ntamanho máximo 21, recebido 23"},
        {"Não foi possível abrir o banco de dados \"srv:/b.fdb\": Unable to complete network "
         "request to host \"srv\".\n-Failed to establish a connection.",
         "Não foi possível abrir o banco de dados \"srv:/b.fdb\": não foi possível falar com o "
         "servidor srv (ele não responde ou não está no ar)"},
        {"Erro ao ler a conta:\nColumn unknown\nCONTA_X",
         "Erro ao ler a conta:\nColumn unknown\nCONTA_X"},
    };
    for (const auto &c : cases) {
        // The cases have no names, so the input itself is attached to any failure to tell them
        // apart.
        SCOPED_TRACE(c.message);
        // Engine lines are replaced one by one and their numbers carry over: in the truncation
        // case 'expected length 21, actual 23' becomes 'tamanho máximo 21, recebido 23' below two
        // rewritten lines.
        EXPECT_EQ(EngineMessages::forUser(QString::fromUtf8(c.message)),
                  QString::fromUtf8(c.expected));
    }
}
