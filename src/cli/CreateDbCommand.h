#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

// Creates an empty suite or accounting-plan database from the built-in scripts, on the
// embedded engine (a file path) or through a Firebird server ("host:path").
class CreateDbCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("createdb"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};

} // namespace zolt::cli
