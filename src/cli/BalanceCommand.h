#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

// zolt-tcepi-cli balance: an account's debit, credit and balance month by month in the court
// journal, as the balance window lists them.
class BalanceCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("balance"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};

} // namespace zolt::cli
