/*
 * Wraps QCommandLineParser so every sub-command shares the same help option, Portuguese error
 * messages and usage-error exit. A command builds one with its name and description, adds its
 * options, then calls parse. parse either prints help and returns Ok, prints a translated error
 * and a "--help" hint and returns BadUsage, or returns nothing so the command goes on. After a
 * successful parse the command reads its options back through isSet, value, intValue and
 * positional.
 */
#include "cli/OptionParser.h"

#include "cli/ExitCode.h"

#include <QRegularExpression>

namespace zolt::cli {

OptionParser::OptionParser(const QString &command, const QString &description) : m_command(command)
{
    m_parser.setApplicationDescription(description);
    // ParseAsLongOptions makes "-out" mean the option "out" rather than the letters o, u and t.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                          QStringLiteral("mostra esta ajuda")));
}

void OptionParser::addValueOption(const QString &name, const QString &help,
                                  const QString &valueName)
{
    m_parser.addOption(QCommandLineOption(name, help, valueName));
}

void OptionParser::addFlag(const QString &name, const QString &help)
{
    m_parser.addOption(QCommandLineOption(name, help));
}

void OptionParser::addOptions(std::initializer_list<Option> options)
{
    for (const Option &option : options) {
        const QString name = QString::fromUtf8(option.name);
        const QString help = QString::fromUtf8(option.help);
        if (option.valueName)
            addValueOption(name, help, QString::fromUtf8(option.valueName));
        else
            addFlag(name, help);
    }
}

std::optional<int> OptionParser::parse(const QStringList &arguments, QTextStream &out,
                                       QTextStream &err)
{
    QStringList all = arguments;
    // QCommandLineParser takes the first element as the program name and skips it, so the
    // command's own arguments must follow this prefix.
    all.prepend(QStringLiteral("zolt-tcepi-cli ") + m_command);
    if (!m_parser.parse(all))
        return usageError(err, portugueseError(arguments));
    // Help is answered before the caller checks positionals or values, so "--help" wins even
    // alongside wrong arguments.
    if (m_parser.isSet(QStringLiteral("help"))) {
        out << helpText();
        return int(ExitCode::Ok);
    }
    return std::nullopt;
}

namespace {

// The argument as typed that names the option: "--x", "-x" and "--x=1" all parse to "x", and the
// user must see the one they wrote.
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        // Example: "--schemas=x" gives "--schemas" before the '=', which is stripped to "schemas"
        // and matched. The function then returns "--schemas" as typed.
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (bare == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    // When no argument matches, the form is rebuilt: a one-letter name gets one dash and a longer
    // name gets two.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

// QCommandLineParser words its errors in English; the program speaks Portuguese and names the
// option at fault.
QString OptionParser::portugueseError(const QStringList &arguments) const
{
    // Unknown options are reported first, and only the first of them.
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("Opção desconhecida: %1")
            .arg(typedOption(arguments, unknown.first()));
    // The other errors are recognised from QCommandLineParser's English error text. Text that
    // matches neither pattern falls through to "Opções inválidas" with the text as given.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    const QRegularExpressionMatch m = missing.match(m_parser.errorText());
    if (m.hasMatch())
        return QStringLiteral("Falta o valor da opção %1.").arg(m.captured(1));
    static const QRegularExpression unexpected(
        QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    const QRegularExpressionMatch u = unexpected.match(m_parser.errorText());
    if (u.hasMatch())
        return QStringLiteral("A opção %1 não aceita valor.").arg(u.captured(1));
    return QStringLiteral("Opções inválidas: %1").arg(m_parser.errorText());
}

int OptionParser::intValue(const QString &name, bool *ok) const
{
    // ok tells whether the value is an integer. An absent option yields an empty string, which
    // gives 0 with ok false.
    return m_parser.value(name).toInt(ok);
}

int OptionParser::usageError(QTextStream &err, const QString &message) const
{
    err << message << Qt::endl;
    err << QStringLiteral("Use \"zolt-tcepi-cli %1 --help\" para ver as opções.").arg(m_command)
        << Qt::endl;
    return ExitCode::BadUsage;
}

QString OptionParser::helpText() const
{
    QString text = m_parser.helpText();
    // QCommandLineParser names the executable path; show the command as it is typed.
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    // Its one fixed heading is English; the rest of the help is the program's own text.
    QString body = text.mid(firstLineEnd);
    // Only the exact heading line is translated; an "Options:" elsewhere is left alone.
    body.replace(QStringLiteral("\nOptions:\n"), QStringLiteral("\nOpções:\n"));
    return QStringLiteral("Uso: zolt-tcepi-cli %1 [opções]").arg(m_command) + body;
}

} // namespace zolt::cli
