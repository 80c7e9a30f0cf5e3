#pragma once

#include <QString>

namespace zolt::shell {

// The engine's and the system's English words that can reach a message of ours (the reason a
// statement or an attach failed) put in the user's Portuguese. Lines the table knows are
// replaced, a detail line that only repeats them is dropped, and every other line stays as it
// is: an unknown reason is still shown, in the engine's words.
class EngineMessages
{
public:
    static QString forUser(const QString &message);
};

} // namespace zolt::shell
