#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

// The political agents with their terms as managers and authorizers, and what a delivery
// would complain about: the registers checked before a delivery without a display.
class AgentsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("agentes"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};

} // namespace zolt::cli
