#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

// One SAGRES delivery without a display: the generation window's run, its checks, files and
// error log, with the questions answered by --answers.
class GenerateCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("generate"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};

} // namespace zolt::cli
