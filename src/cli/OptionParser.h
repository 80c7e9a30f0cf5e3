#pragma once

#include <QCommandLineParser>
#include <QTextStream>
#include <initializer_list>
#include <optional>

namespace zolt::cli {

// QCommandLineParser with the conventions of every sub-command: "--help" prints the usage to
// out and ends with Ok, an unknown option or missing value is a usage error (exit BadUsage).
class OptionParser
{
public:
    OptionParser(const QString &command, const QString &description);

    // One row of a command's option table: a flag when it names no value.
    struct Option
    {
        const char *name;
        const char *help;
        const char *valueName = nullptr;
    };

    void addValueOption(const QString &name, const QString &help, const QString &valueName);
    void addFlag(const QString &name, const QString &help);
    // Adds the rows in order (the order of the help text).
    void addOptions(std::initializer_list<Option> options);

    // Returns an exit code when the command must end now (help shown or usage error).
    std::optional<int> parse(const QStringList &arguments, QTextStream &out, QTextStream &err);

    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    int intValue(const QString &name, bool *ok) const;
    QStringList positional() const { return m_parser.positionalArguments(); }

    int usageError(QTextStream &err, const QString &message) const;
    QString helpText() const;

private:
    QString portugueseError(const QStringList &arguments) const;

    QString m_command;
    QCommandLineParser m_parser;
};

} // namespace zolt::cli
