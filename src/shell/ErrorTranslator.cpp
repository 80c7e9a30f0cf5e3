#include "shell/ErrorTranslator.h"

#include "shell/AppError.h"
#include "shell/AppException.h"
#include "shell/FirebirdErrorText.h"
#include "shell/ShellLog.h"
#include "util/TextRoutines.h"

#include <QSqlError>
#include <vector>

namespace zolt::shell {

namespace {

// The fragments are looked for in the text with only a to z upper-cased, so accented letters
// keep their case. Most of them are Firebird's own words (constraint names, exception texts,
// "Column unknown", "deadlock"); where Firebird 3 words a case differently from the engine the
// messages were written for, its wording is listed beside the original fragment. The text is
// the engine's, one status line a line (FirebirdErrorText); the Qt driver's native error code is
// the SQLCODE, given here for reference only: it is too coarse to choose a message by.
//
//   fragment             Firebird 3 status line (code; SQLCODE)               found by
//   DEADLOCK             "deadlock" (335544336; -913), then "update           the same word
//                        conflicts with concurrent update" (335544451).
//                        "lock conflict on no wait transaction" (335544345)
//                        alone is a lock, not a deadlock: generic message
//   VALOR_MENOR_ANULADO  "exception N" (335544517; -836), then the            the trigger's text
//                        exception's name and its text on lines of their own
//   FK_                  violation of FOREIGN KEY constraint "FK_..." on      the constraint name
//                        table "..." (335544466; -530)
//   UNIQUE INDEX, PK_    violation of PRIMARY or UNIQUE KEY constraint        also "PRIMARY OR
//                        "..." (335544665; -803); attempt to store            UNIQUE KEY
//                        duplicate value ... in unique index "..."            CONSTRAINT"
//                        (335544349; -803)
//   MUST HAVE A VALUE    validation error for column "T"."C", value           also VALUE
//                        "*** null ***" (335544347; -625)                     "*** NULL ***"
//   COLUMN UNKNOWN       Dynamic SQL Error / SQL error code = -206 /          the same words
//                        Column unknown / NAME (335544578; -206)
//   OPERAçãO NãO         the lock trigger's exception text (335544517;        also the spelling
//   PERMITIDA, ...       -836), as the suite writes it or in capitals         in capitals
//   FALHA CATASTRóFICA   a text of the suite's, not Firebird's                also in capitals

enum class Suffix { None, Received, Excerpt, Upper };

struct Check
{
    QStringList fragments;
    const char *message;
    Suffix suffix;
    bool deadlock = false;
};

const std::vector<Check> &checks()
{
    static const std::vector<Check> table = {
        {{QStringLiteral("DEADLOCK")},
         "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o "
         "problema entre em contato com seu representante ou suporte técnico, informando o "
         "problema abaixo.\r\rDescrição do problema: \r",
         Suffix::Received,
         true},
        {{QStringLiteral("VALOR_MENOR_ANULADO")},
         "Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo "
         "devido já existir uma anulação! \rA Operação será cancelada.\r\r Checagem:",
         Suffix::Excerpt},
        {{QStringLiteral("FK_")},
         "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando "
         "alterar ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:",
         Suffix::Excerpt},
        {{QStringLiteral("UNIQUE INDEX"), QStringLiteral("PK_"),
          QStringLiteral("PRIMARY OR UNIQUE KEY CONSTRAINT")},
         "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
         "cancelada.\r",
         Suffix::Upper},
        {{QStringLiteral("MUST HAVE A VALUE"), QStringLiteral("VALUE \"*** NULL ***\"")},
         "Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor",
         Suffix::None},
        {{QStringLiteral("COLUMN UNKNOWN")},
         "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar "
         "Atualização do TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio "
         "Anterior\r\rErro Campo Não Encontrado:",
         Suffix::Upper},
    };
    return table;
}

const QStringList kBlocked = {QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!"),
                              QStringLiteral("FALHA CATASTRóFICA"),
                              QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"),
                              QStringLiteral("FALHA CATASTRÓFICA")};

// The first of the fragments that occurs in the upper-cased text; empty when none does.
QString found(const QString &upper, const QStringList &fragments)
{
    for (const QString &fragment : fragments) {
        if (upper.contains(fragment))
            return fragment;
    }
    return QString();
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
    bool matched = false;
    bool deadlock = false;
    for (const Check &check : checks()) {
        const QString fragment = found(upper, check.fragments);
        if (fragment.isEmpty())
            continue;
        QString message = QString::fromUtf8(check.message);
        if (check.suffix == Suffix::Received)
            message += text;
        else if (check.suffix == Suffix::Excerpt)
            message += excerpt(text, upper, fragment);
        else if (check.suffix == Suffix::Upper)
            message += upper;
        m_prompter.message(message,
                           check.deadlock ? QStringLiteral("Atenção") : QStringLiteral("Erro"),
                           check.deadlock ? MessageIcon::Warning : MessageIcon::Error);
        matched = true;
        deadlock = deadlock || check.deadlock;
    }
    bool blockCheckFailed = false;
    if (!found(upper, kBlocked).isEmpty()) {
        matched = true;
        blockCheckFailed = !showBlockedDatabase(text);
    }
    if (!matched || blockCheckFailed)
        m_prompter.message(QStringLiteral("Ocorreram Problemas...\r") + text,
                           QStringLiteral("Erro"), MessageIcon::Error);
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
        qCWarning(lcShell, "database lock not read: %s",
                  qUtf8Printable(AppError::fromException(std::current_exception()).message));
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
