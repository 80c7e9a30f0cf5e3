/*
 * Holds a fixed table of Firebird status codes, each with the engine's English wording and the
 * user's message, and answers three questions about it. find looks a row up by its code.
 * codeOfLine turns every row's engine wording into an anchored pattern once, on first use, and
 * returns the code of the first row whose pattern matches a trimmed line. message builds the
 * user's text from a row, adding the driver's error text or the support contact when the row's
 * suffix asks for it. Rows are always scanned in table order, so order decides which of two rows
 * with the same wording is found.
 */
#include "shell/FirebirdCodeMessages.h"

#include <QRegularExpression>
#include <iterator>

namespace zolt::shell {

namespace {

using Row = FirebirdCodeMessages::Row;
using Suffix = FirebirdCodeMessages::Suffix;

// Code, the engine's text for it (Firebird 3, English), the user's message. Two codes share
// "database corrupted"; the engine uses 335544404 for a damaged database, so it comes first.
const Row rows[] = {
    {335544321, "arithmetic exception, numeric overflow, or string truncation",
     "Expressão numérica inválida ou string truncada. Contate Suporte", Suffix::None},
    {335544324, "invalid database handle (no active connection)",
     "Endereço inválido para o Banco de dados. Conexão não está Ativa", Suffix::ErrorText},
    {335544346, "corrupt system table", "Tabelas de Sistema Corrompidas", Suffix::None},
    {335544363, "no transaction for request",
     "Operação inválida. Transação inválida ou Nula. Reinicie o Computador ", Suffix::None},
    {335544375, "unavailable database",
     "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi "
     "instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do "
     "Interbase Server não está sendo ativado na inicalização do Windows\rdigite CTRL+ALT+DEL "
     "Verifique se o serviço INTERBASE SERVER está ativo",
     Suffix::None},
    {335544402, "internal error", "Internal ERROR. ", Suffix::ErrorText},
    {335544404, "database corrupted",
     "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate ",
     Suffix::SupportContact},
    {335544415, "database corrupted", "Internal ERROR. ", Suffix::ErrorText},
    {335544451, "update conflicts with concurrent update",
     "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo "
     "atualizado por outro Usuário",
     Suffix::None},
    {335544466, "violation of FOREIGN KEY constraint \"@1\" on table \"@2\"",
     "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não "
     "foram excluídos",
     Suffix::None},
    {335544472,
     "Your user name and password are not defined. Ask your database administrator to set up a "
     "Firebird login.",
     "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador",
     Suffix::ErrorText},
    {335544517, "exception @1", "Exceção encontrata no banco de dados. ", Suffix::ErrorText},
    {335544531, "Column used in a PRIMARY constraint must be NOT NULL.",
     "Voce não pode entrar com um Registro NULO.", Suffix::None},
    {335544665, "violation of PRIMARY or UNIQUE KEY constraint \"@1\" on table \"@2\"",
     "Chave Primária já existente. Regitro não pode ser duplicado", Suffix::None},
    {335544676, "sort error: not enough memory", "Falta de Memória no Servidor Interbase",
     Suffix::None},
    {335544706, "The specified name was not found in the hosts file or Domain Name Services.",
     "O Nome do Servidor não foi Encontrado ", Suffix::ErrorText},
    {335544721, "Unable to complete network request to host \"@1\".",
     "O servidor de rede selecionado no SetupServer não foi encontrado ", Suffix::ErrorText},
    {335544722, "Failed to establish a connection.", "Erro na Conexão de Rede Local ",
     Suffix::ErrorText},
    {335544726, "Error reading data from the connection.",
     "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede", Suffix::None},
    {335544741, "connection lost to database",
     "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
     "\rlocalidade selecionada ou tente mais tarde.",
     Suffix::None},
    {335544751, "The network protocol specified is invalid",
     "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido", Suffix::None},
    {335544753, "The user name specified was not found in the security database",
     "Usuário Já Existente no Interbase", Suffix::None},
    {335544754, "An error occurred while attempting to add the user.", "Erro Adicionando Usuário",
     Suffix::None},
    {335544755, "An error occurred while attempting to modify the user record.",
     "Erro Modificando dados do Usuário", Suffix::None},
    {335544756, "An error occurred while attempting to delete the user record.",
     "Erro deletando Usuário do Servidor Interbase", Suffix::None},
};

// "violation of ... \"@1\"" becomes an anchored pattern with ".*" for each parameter.
QRegularExpression patternOf(const char *engineText)
{
    // Any '@' followed by one digit marks a parameter; the expression is static, so it is built
    // once and reused by every call.
    static const QRegularExpression parameter(QStringLiteral("@[0-9]"));
    // Splitting on the markers leaves only the literal pieces, e.g. "exception @1" gives
    // "exception " and an empty piece, which becomes nothing around the ".*" joined in below.
    const QStringList pieces = QString::fromUtf8(engineText).split(parameter);
    QStringList escaped;
    // Escaping makes the quotes, dots and parentheses of the engine text match literally instead
    // of as regular-expression syntax.
    for (const QString &piece : pieces)
        escaped << QRegularExpression::escape(piece);
    // \A and \z anchor the whole line, so "exception @1" matches "exception FOO" but not "user
    // exception FOO"; ".*" does not cross a line feed.
    return QRegularExpression(QStringLiteral("\\A") + escaped.join(QStringLiteral(".*")) +
                              QStringLiteral("\\z"));
}

} // namespace

// Linear scan in table order; the pointer refers into the static table and stays valid for the
// program's life.
const Row *FirebirdCodeMessages::find(long long code)
{
    for (const Row &row : rows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

long long FirebirdCodeMessages::codeOfLine(const QString &line)
{
    // Built once, on the first call, in the same order as rows, so index i of patterns always
    // belongs to rows[i]; the loop below relies on that pairing.
    static const auto patterns = [] {
        QList<QRegularExpression> out;
        for (const Row &row : rows)
            out << patternOf(row.engineText);
        return out;
    }();
    // The first matching row wins, so a "database corrupted" line yields 335544404 and never
    // 335544415. Trimming lets blanks around the line pass the anchors.
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        if (patterns.at(i).match(line.trimmed()).hasMatch())
            return std::begin(rows)[i].code;
    }
    // 0 is not a code of the table, so it means no row matched.
    return 0;
}

QString FirebirdCodeMessages::message(const Row &row, const QString &errorText,
                                      const SupportTexts &support)
{
    const QString text = QString::fromUtf8(row.message);
    // The suffix decides what follows the row's message; errorText and support are only read by
    // the case that needs them.
    switch (row.suffix) {
    case Suffix::ErrorText:
        // ErrorText appends the caller's text directly, with no separator beyond what the message
        // itself ends with.
        return text + errorText;
    case Suffix::SupportContact:
        // SupportContact continues a message ending in "contate " with the contact, a '\r' line
        // break, "ou email " and the email.
        return text + support.contact + QStringLiteral("\rou email ") + support.email;
    case Suffix::None:
        break;
    }
    // Suffix::None gives the message unchanged.
    return text;
}

} // namespace zolt::shell
