/*
 * Reads the start arguments: the first must be exactly "ok" for the start to be accepted, and the
 * second, when present, is the user's name, kept even when the start is refused.
 */
#include "shell/LaunchContract.h"

namespace zolt::shell {

LaunchContract LaunchContract::check(const QStringList &arguments)
{
    LaunchContract contract;
    contract.accepted = !arguments.isEmpty() && arguments.first() == QLatin1String("ok");
    if (arguments.size() > 1)
        contract.userName = arguments.at(1);
    return contract;
}

} // namespace zolt::shell
