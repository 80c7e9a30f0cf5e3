#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

// zolt-tcepi-cli opening-check: what the two opening-entry corrections would change (bank
// account types, units of carried-over payables, commitments missing from the execution),
// without changing anything.
class OpeningCheckCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("opening-check"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};

} // namespace zolt::cli
