#pragma once

#include "shell/Prompter.h"

#include <QString>

namespace zolt::shell {

// One message the exception handler decided to show.
struct HandlerMessage
{
    QString text;
    QString title = QStringLiteral("Atenção");
    MessageIcon icon = MessageIcon::Information;
    // The connection was lost: close the suite database's connection and open it again.
    bool reconnect = false;
};

} // namespace zolt::shell
