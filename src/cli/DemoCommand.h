/*
 * Declares the demo command, which creates a complete demonstration environment in a folder.
 */
#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

class DemoCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("demo"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};

} // namespace zolt::cli
