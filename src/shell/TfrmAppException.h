#pragma once

#include "shell/AppError.h"
#include "shell/HandlerMessage.h"
#include "shell/Prompter.h"
#include "shell/SupportTexts.h"

#include <exception>
#include <functional>
#include <optional>

namespace zolt::shell {

enum class HandlerOutcome { Continue, EndProgram };

// The program's handler of every error that no code handled: it shows at most one message,
// chosen by the kind of error and by fragments of its text, and the program goes on. Structure
// errors (a table or column the database lacks) tell the user how to update the database.
// It is created once and installed at the event loop's edge by the desktop program.
class TfrmAppException
{
public:
    // Closes the suite database's connection and opens it again; empty while there is none.
    using Reconnect = std::function<void()>;

    TfrmAppException(Prompter &prompter, SupportTexts support, Reconnect reconnect = {});

    void setReconnect(Reconnect reconnect) { m_reconnect = std::move(reconnect); }

    // Never throws. EndProgram only for the deadlock's end, which the caller carries out.
    HandlerOutcome handle(const AppError &error);
    HandlerOutcome handle(const std::exception_ptr &error);

    // The message an error gets, without showing it; nothing for a silent one.
    std::optional<HandlerMessage> messageFor(const AppError &error) const;

private:
    std::optional<HandlerMessage> otherError(const QString &text) const;

    Prompter &m_prompter;
    SupportTexts m_support;
    Reconnect m_reconnect;
};

} // namespace zolt::shell
