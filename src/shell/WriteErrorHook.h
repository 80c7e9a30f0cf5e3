#pragma once

#include "shell/DatabaseBlockReader.h"
#include "shell/Prompter.h"

#include <QString>
#include <functional>
#include <memory>

namespace zolt::shell {

// What the shared datasets call when the database (or the dataset itself) refuses a write: the
// text goes through the error translation, so the user sees the program's Portuguese message.
// The data layer cannot know the user dialogue, so whoever builds the data module hands this in.
class WriteErrorHook
{
public:
    // The hook keeps the block reader alive; the prompter must outlive it. After a deadlock
    // the hook raises AppException::endProgram() for the event loop's edge to act on.
    static std::function<void(const QString &)> make(Prompter &prompter,
                                                     std::shared_ptr<DatabaseBlockReader> reader);
};

} // namespace zolt::shell
