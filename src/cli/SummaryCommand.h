#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

// The sign-off summary of a month folder already written: RESUMO.PDF beside the documents (or
// where --out says) and the same text on the terminal. The run's own part (checks, questions,
// errors) is known only to generate, which writes its summary at the end of every run.
class SummaryCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("summary"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};

} // namespace zolt::cli
