/*
 * Translates the engine's English error lines into Portuguese. forUser splits the message at line
 * feeds and runs each line through every table entry in order. Only when some line changed are the
 * detail lines that repeat a translated reason removed; otherwise the message comes back
 * untouched.
 */
#include "shell/EngineMessages.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace zolt::shell {

namespace {

struct Translation
{
    QRegularExpression english; // matched anywhere in a line; the match is replaced
    QString portuguese;         // \1, \2 ... stand for the captures
};

const QString kConnectionLost =
    QStringLiteral("a conexão com o servidor do banco de dados caiu (o servidor Firebird parou "
                   "ou a rede falhou)");

const std::vector<Translation> &table()
{
    // Every pattern is matched without regard to case.
    const auto rule = [](const char *english, const QString &portuguese) {
        return Translation{QRegularExpression(QString::fromLatin1(english),
                                              QRegularExpression::CaseInsensitiveOption),
                           portuguese};
    };
    // Built once. The lazy capture with an optional period before the end leaves a database name
    // without the sentence's final period, and "expected length 10, actual 12" becomes "tamanho
    // máximo 10, recebido 12".
    static const std::vector<Translation> rules = {
        rule(R"(no permission for read-write access to database (.+?)\.?$)",
             QStringLiteral("sem permissão para gravar no banco de dados \\1 (o arquivo, a "
                            "pasta ou o disco só permite leitura)")),
        rule(R"(attempted update on read-only database)",
             QStringLiteral("o banco de dados está marcado como somente leitura; peça ao "
                            "administrador que o libere para gravação")),
        rule(R"(Error (reading|writing) data (from|to) the connection\.?)", kConnectionLost),
        rule(R"(connection (shutdown|lost to database))", kConnectionLost),
        rule(R"re(Unable to complete network request to host "(.+?)"\.?)re",
             QStringLiteral("não foi possível falar com o servidor \\1 (ele não responde ou "
                            "não está no ar)")),
        rule(R"(arithmetic exception, numeric overflow, or string truncation)",
             QStringLiteral("um valor não cabe no campo do banco de dados")),
        rule(R"(string right truncation)",
             QStringLiteral("o texto é mais longo que o campo do banco de dados")),
        rule(R"(expected length (\d+), actual (\d+))",
             QStringLiteral("tamanho máximo \\1, recebido \\2")),
        rule(R"(Read-only file system)", QStringLiteral("disco somente para leitura")),
        rule(R"(Permission denied)", QStringLiteral("permissão negada")),
    };
    return rules;
}

// Detail lines the client library adds under a reason the table already put in words.
bool onlyRepeats(const QString &line)
{
    static const QRegularExpression detail(
        QStringLiteral(R"(^-?\s*(Failed to establish a connection\.?|Error while trying to open )"
                       R"(file|I/O error during "open" operation for file .*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    // Lines are trimmed first, so indented detail lines and those led by a dash are caught.
    return detail.match(line.trimmed()).hasMatch();
}

QString translatedLine(const QString &line, bool &changed)
{
    QString text = line;
    // Each entry replaces at most its first match, and later entries see the text that earlier
    // ones already rewrote.
    for (const Translation &t : table()) {
        const QRegularExpressionMatch match = t.english.match(text);
        if (!match.hasMatch())
            continue;
        QString portuguese = t.portuguese;
        // Captures are substituted from the highest number down, so \10 is replaced before \1
        // could take its first two characters.
        for (int i = match.lastCapturedIndex(); i >= 1; --i)
            portuguese.replace(QStringLiteral("\\%1").arg(i), match.captured(i));
        text.replace(match.capturedStart(), match.capturedLength(), portuguese);
        // All lines of one message share this flag, and nothing here resets it.
        changed = true;
    }
    return text;
}

} // namespace

QString EngineMessages::forUser(const QString &message)
{
    QStringList lines;
    bool changed = false;
    for (const QString &line : message.split(QLatin1Char('\n')))
        lines << translatedLine(line, changed);
    // With no translation the detail lines stay as well, so an unknown reason keeps its full
    // context.
    if (!changed)
        return message;
    QStringList kept;
    for (const QString &line : std::as_const(lines)) {
        if (!onlyRepeats(line))
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace zolt::shell
