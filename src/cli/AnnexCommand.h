#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

// zolt-tcepi-cli annex: prints a court annex of a month as PDF, the copy the annex window
// keeps in the portal folder (or a file of its own with --out), and publishes it on the
// transparency portal when asked.
class AnnexCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("annex"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};

} // namespace zolt::cli
