#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

// What changed between two deliveries of one month: records added, removed and changed (with
// their fields), by each layout's key.
class DiffCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("diff"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};

} // namespace zolt::cli
