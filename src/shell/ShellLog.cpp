/*
 * Defines, once for the whole program, the logging category that the header declares.
 */
#include "shell/ShellLog.h"

namespace zolt::shell {

Q_LOGGING_CATEGORY(lcShell, "zolt.shell")

} // namespace zolt::shell
