#pragma once

#include "cli/CliCommand.h"

namespace zolt::cli {

// Checks a month folder already written (ours or another program's) against the documents' XML
// Schemas: ours, or a set the court publishes for an exercise (--schemas).
class ValidateCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("validate"); }
    QString summary() const override;
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;

    // The documents of a month's delivery, in the order they are checked.
    static const QStringList &documentNames();
};

} // namespace zolt::cli
