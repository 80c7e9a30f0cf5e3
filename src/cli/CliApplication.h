#pragma once

#include "cli/CliCommand.h"

#include <memory>
#include <vector>

namespace zolt::cli {

// Dispatches "zolt-tcepi-cli COMMAND [options]" to its command.
class CliApplication
{
public:
    CliApplication();
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

private:
    QString usage() const;
    static int endedBy(int code, QTextStream &err);
    std::vector<std::unique_ptr<CliCommand>> m_commands;
};

} // namespace zolt::cli
