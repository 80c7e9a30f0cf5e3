#include "shell/TfrmAppException.h"

#include "data/TdmFatalError.h"
#include "shell/ShellLog.h"

#include "shell/DatabaseLayerMessages.h"
#include "shell/FirebirdCodeMessages.h"
#include "util/TextRoutines.h"

namespace zolt::shell {

namespace {

const QString kStructure = QStringLiteral("ERRO DE ESTRUTURA");

// The name the engine puts on the line after a fragment: from `skip` characters past where the
// fragment starts up to the next line feed.
QString nameAfter(const QString &text, qsizetype fragmentAt, qsizetype skip)
{
    const qsizetype from = fragmentAt + skip;
    const qsizetype end = text.indexOf(QLatin1Char('\n'), from);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

QString howToUpdate()
{
    return QStringLiteral("\r") + QStringLiteral("Atualize a estrutura dos arquivos!!!") +
           QStringLiteral("\r") +
           QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da "
                          "Base de Dados\" !!!") +
           QStringLiteral("\r\r");
}

// A table or field the database lacks: what is missing, how to update the files and, when that
// is not enough, how to get the table definitions (`through`) ending with the download site.
HandlerMessage missingStructure(const QString &missing, const QString &through, const QString &site)
{
    return HandlerMessage{missing + howToUpdate() +
                              QStringLiteral("Caso a atualização não resolver o problema, "
                                             "atualize a \"Definição das tabelas\"-\"TABDEF\" ") +
                              through + site,
                          kStructure};
}

} // namespace

TfrmAppException::TfrmAppException(Prompter &prompter, SupportTexts support, Reconnect reconnect)
    : m_prompter(prompter), m_support(std::move(support)), m_reconnect(std::move(reconnect))
{
}

std::optional<HandlerMessage> TfrmAppException::messageFor(const AppError &error) const
{
    switch (error.kind) {
    case ErrorKind::FirebirdClient: {
        const FirebirdCodeMessages::Row *row = FirebirdCodeMessages::find(error.firebirdCode);
        if (!row)
            return std::nullopt;
        return HandlerMessage{FirebirdCodeMessages::message(*row, error.message, m_support)};
    }
    case ErrorKind::DatabaseLayer:
        return DatabaseLayerMessages::messageFor(error.message, m_support);
    case ErrorKind::Conversion:
        return HandlerMessage{
            QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão "
                           "dentro da faixa permitida! O seguinte Erro Ocorreu:") +
            error.message};
    case ErrorKind::FatalDatabase:
        return HandlerMessage{error.message, QStringLiteral("Erro na Base de Dados"),
                              MessageIcon::Error};
    case ErrorKind::MemoryAccess:
    case ErrorKind::Abort:
    case ErrorKind::EndProgram:
        return std::nullopt;
    case ErrorKind::Other:
        break;
    }
    return otherError(error.message);
}

std::optional<HandlerMessage> TfrmAppException::otherError(const QString &text) const
{
    const QString upper = util::upperAscii(text);
    const qsizetype table = upper.indexOf(QLatin1String("TABLE UNKNOWN"));
    if (table >= 0) {
        // "Table unknown" and its line feed are 14 characters; the table's name follows.
        return missingStructure(
            QStringLiteral("A Tabela \"") + nameAfter(text, table, 14) +
                QStringLiteral("\" não foi encontrada no banco de dados !! "),
            QStringLiteral("pelo atualizador automático ou pela internet no site \""),
            m_support.downloadSite + QStringLiteral("\" - \"Downloads\". "));
    }
    const qsizetype column = upper.indexOf(QLatin1String("COLUMN UNKNOWN"));
    if (column >= 0) {
        // The name starts 8 characters after "UNKNOWN": past the word and its line feed.
        const qsizetype unknown = column + 7;
        return missingStructure(
            QStringLiteral("O Campo \"") + nameAfter(text, unknown, 8) +
                QStringLiteral("\" não foi encontrado na tabela !! "),
            QStringLiteral("através do módulo \"atualizador automático via internet\" ou pelo "
                           "site \""),
            m_support.downloadSite + QStringLiteral("\" - \"Downloads\"."));
    }
    return HandlerMessage{QStringLiteral("O seguinte erro ocorreu.\rErro:") + text};
}

HandlerOutcome TfrmAppException::handle(const AppError &error)
{
    try {
        if (const auto message = messageFor(error)) {
            m_prompter.message(message->text, message->title, message->icon);
            if (message->reconnect && m_reconnect)
                m_reconnect();
        }
    } catch (const data::TdmFatalError &fatal) {
        // Reconnecting repeats the database-file test; a database that is gone ends the
        // program with its message, as at start-up.
        m_prompter.message(fatal.text(), fatal.title(), MessageIcon::Error);
        return HandlerOutcome::EndProgram;
    } catch (...) {
        // The handler is the last stop: a failing message box or reconnection must not take
        // the program down. The failed reconnection shows up at the next database access.
        qCWarning(lcShell, "exception handler: showing the message or reconnecting failed: %s",
                  qUtf8Printable(AppError::fromException(std::current_exception()).message));
    }
    const bool ends = error.kind == ErrorKind::EndProgram || error.kind == ErrorKind::FatalDatabase;
    return ends ? HandlerOutcome::EndProgram : HandlerOutcome::Continue;
}

HandlerOutcome TfrmAppException::handle(const std::exception_ptr &error)
{
    return handle(AppError::fromException(error));
}

} // namespace zolt::shell
