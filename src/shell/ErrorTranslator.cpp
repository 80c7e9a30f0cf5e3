#include "shell/ErrorTranslator.h"

#include "shell/AppException.h"
#include "shell/FirebirdErrorText.h"
#include "util/TextRoutines.h"

#include <QSqlError>
#include <initializer_list>

namespace zolt::shell {

namespace {

// The fragments are looked for in the text with only a to z upper-cased, so accented letters
// keep their case. Most of them are Firebird's own words (constraint names, exception texts,
// "Column unknown", "deadlock"); where Firebird 3 words a case differently from the engine the
// messages were written for, its wording is listed beside the original fragment:
//
//   fragment                  Firebird 3 text (status code)                   found by
//   DEADLOCK                  "deadlock" (335544336), with "update conflicts   the same word
//                             with concurrent update" (335544451); "lock
//                             conflict on no wait transaction" (335544345)
//                             alone is a lock, not a deadlock
//   VALOR_MENOR_ANULADO       "exception N" (335544517), then the exception's  the trigger's text
//                             name and its message text on their own lines
//   FK_                       violation of FOREIGN KEY constraint "FK_..."     the constraint name
//                             on table "..." (335544466)
//   UNIQUE INDEX or PK_       violation of PRIMARY or UNIQUE KEY constraint    "PRIMARY OR UNIQUE
//                             "..." (335544665); "attempt to store duplicate    KEY CONSTRAINT",
//                             value ... in unique index" (335544349)           "UNIQUE INDEX", PK_
//   MUST HAVE A VALUE         validation error for column "T"."C", value       VALUE "*** NULL ***"
//                             "*** null ***" (335544347)
//   COLUMN UNKNOWN            Dynamic SQL Error / SQL error code = -206 /      the same words
//                             Column unknown / NAME (335544578)
//   OPERAçãO NãO PERMITIDA... the lock trigger's exception text, as the suite   also the spelling
//   / FALHA CATASTRóFICA      writes it or all in capitals                      in capitals
const QString kDeadlock = QStringLiteral("DEADLOCK");
const QString kValorMenorAnulado = QStringLiteral("VALOR_MENOR_ANULADO");
const QString kForeignKey = QStringLiteral("FK_");
const std::initializer_list<QString> kPrimaryKey = {
    QStringLiteral("UNIQUE INDEX"), QStringLiteral("PK_"),
    QStringLiteral("PRIMARY OR UNIQUE KEY CONSTRAINT")};
const std::initializer_list<QString> kRequired = {QStringLiteral("MUST HAVE A VALUE"),
                                                  QStringLiteral("VALUE \"*** NULL ***\"")};
const QString kColumnUnknown = QStringLiteral("COLUMN UNKNOWN");
const std::initializer_list<QString> kBlocked = {
    QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!"),
    QStringLiteral("FALHA CATASTRóFICA"),
    QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"),
    QStringLiteral("FALHA CATASTRÓFICA")};

bool containsAny(const QString &upper, std::initializer_list<QString> fragments)
{
    for (const QString &fragment : fragments) {
        if (upper.contains(fragment))
            return true;
    }
    return false;
}

// A line feed, then the text as received from where the fragment starts up to and including
// the next double quote (or to the end): for a constraint that is its name and closing quote.
QString excerpt(const QString &text, const QString &upper, const QString &fragment)
{
    const qsizetype start = upper.indexOf(fragment);
    const qsizetype quote = text.indexOf(QLatin1Char('"'), start);
    const qsizetype end = quote < 0 ? text.size() : quote + 1;
    return QStringLiteral("\n") + text.mid(start, end - start);
}

} // namespace

ErrorTranslator::ErrorTranslator(Prompter &prompter, DatabaseBlockReader *blockReader)
    : m_prompter(prompter), m_blockReader(blockReader)
{
}

TranslationOutcome ErrorTranslator::TRADUZ_ERRO(const QString &text)
{
    const QString upper = util::upperAscii(text);
    const QString error = QStringLiteral("Erro");
    bool matched = false;
    bool blockCheckFailed = false;
    auto show = [&](const QString &message, const QString &title, MessageIcon icon) {
        m_prompter.message(message, title, icon);
        matched = true;
    };

    const bool deadlock = upper.contains(kDeadlock);
    if (deadlock) {
        show(QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! "
                            "Se persistir o problema entre em contato com seu representante ou "
                            "suporte técnico, informando o problema abaixo.\r\rDescrição do "
                            "problema: \r") +
                 text,
             QStringLiteral("Atenção"), MessageIcon::Warning);
    }
    if (upper.contains(kValorMenorAnulado)) {
        show(QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá "
                            "ficar negativo devido já existir uma anulação! \rA Operação será "
                            "cancelada.\r\r Checagem:") +
                 excerpt(text, upper, kValorMenorAnulado),
             error, MessageIcon::Error);
    }
    if (upper.contains(kForeignKey)) {
        show(QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você "
                            "está tentando alterar ou excluir...\rA Operação será cancelada.\r\r "
                            "Erro de chave estrangeira:") +
                 excerpt(text, upper, kForeignKey),
             error, MessageIcon::Error);
    }
    if (containsAny(upper, kPrimaryKey)) {
        show(QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe..."
                            "\r\rA Operação será cancelada.\r") +
                 upper,
             error, MessageIcon::Error);
    }
    if (containsAny(upper, kRequired)) {
        show(QStringLiteral("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor "
                            "Informar um Valor"),
             error, MessageIcon::Error);
    }
    if (upper.contains(kColumnUnknown)) {
        show(QStringLiteral("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\r"
                            "Efetuar Atualização do TABDEF...\r\rPode ser Necessário Atualizar o "
                            "Banco do Exercicio Anterior\r\rErro Campo Não Encontrado:") +
                 upper,
             error, MessageIcon::Error);
    }
    if (containsAny(upper, kBlocked)) {
        matched = true;
        blockCheckFailed = !showBlockedDatabase(text);
    }
    if (!matched || blockCheckFailed)
        m_prompter.message(QStringLiteral("Ocorreram Problemas...\r") + text, error,
                           MessageIcon::Error);
    return deadlock ? TranslationOutcome::EndProgram : TranslationOutcome::Reported;
}

// The suite's main module locks the database for maintenance and its trigger refuses every
// write; the user is told who locked it and why. False when the lock could not be read.
bool ErrorTranslator::showBlockedDatabase(const QString &text)
{
    DatabaseBlock block;
    try {
        if (!m_blockReader)
            return false;
        block = m_blockReader->read();
    } catch (...) {
        return false;
    }
    const QString title = QStringLiteral("Erro");
    if (block.bloqBanco == QLatin1String("S")) {
        m_prompter.message(QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados "
                                          "bloqueado para manutenção!\r\rA Operação será "
                                          "cancelada.\r\rUsuário responsável pelo bloqueio: ") +
                               block.bloqNome + QStringLiteral("\r") +
                               QStringLiteral("Mensagem do usuário: ") + block.bloqMsg +
                               QStringLiteral("\r\r") + QStringLiteral("Erro:") + text,
                           title, MessageIcon::Error);
    } else {
        m_prompter.message(text, title, MessageIcon::Error);
    }
    return true;
}

void ErrorTranslator::reportWriteError(const QSqlError &error)
{
    if (TRADUZ_ERRO(FirebirdErrorText::fromSqlError(error)) == TranslationOutcome::EndProgram)
        throw AppException::endProgram();
}

} // namespace zolt::shell
