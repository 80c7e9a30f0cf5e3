#pragma once

#include "cli/CliCommand.h"
#include "relationships/UnrelatedCodes.h"

namespace zolt::cli {

// What is still to be related to the court's codes before a delivery: budget revenues and
// deductions without a court code (or with one the court does not list) and economic
// categories without a sub-element, as a text table or as CSV.
class UnrelatedCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("unrelated"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;

    // The listing as aligned text columns, or as CSV (";" separated, UTF-8, a header line).
    static QString render(const relationships::UnrelatedCodes::Result &result, bool csv);
};

} // namespace zolt::cli
