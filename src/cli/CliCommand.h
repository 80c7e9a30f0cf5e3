#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace zolt::cli {

// One sub-command of zolt-tcepi-cli. Output goes to out, messages for the user to err.
class CliCommand
{
public:
    virtual ~CliCommand() = default;
    virtual QString name() const = 0;
    virtual QString summary() const = 0;
    // Runs the command with the arguments after its name; returns an ExitCode.
    virtual int run(const QStringList &arguments, QTextStream &out, QTextStream &err) = 0;
};

} // namespace zolt::cli
