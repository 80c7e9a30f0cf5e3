#pragma once

#include "cli/CliCommand.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/PathResolver.h"
#include "shell/config/Workspace.h"

namespace zolt::cli {

// For the support desk: which ZOLT.INI the program reads (and whether it is the per-user copy),
// the keys read from it, the implementation settings, the folder of every path code and
// whether the two databases open. One "name: value" a line; the database password is never
// printed.
class ConfigCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("config"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;

private:
    static bool printLocation(const config::ConfigLocator::Location &location,
                              const config::IniFile &ini, QTextStream &out, QTextStream &err);
    static bool iniReadable(const config::ConfigLocator::Location &location,
                            const config::IniFile &ini, QTextStream &err);
    static void printSettings(const config::ImplementationSettings &s, QTextStream &out);
    static bool printPaths(const config::PathResolver &resolver, const QStringList &codes,
                           QTextStream &out, QTextStream &err);
    static bool printDatabases(const config::Workspace &workspace, QTextStream &out,
                               QTextStream &err);
};

} // namespace zolt::cli
