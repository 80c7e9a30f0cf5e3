#pragma once

#include "shell/HandlerMessage.h"
#include "shell/SupportTexts.h"

#include <QString>
#include <optional>

namespace zolt::shell {

// Messages for errors of the data-access and dataset layer, chosen by fragments of the error's
// text. The dataset layer raises its errors with these texts ("<dataset>: Field 'X' not found",
// "Key violation", "Record/Key deleted" ...); from the Firebird driver, "lock conflict on no wait
// transaction" counts as the locked record and "Unable to complete network request" as the lost
// connection.
class DatabaseLayerMessages
{
public:
    // The message for the text; nothing for an empty text.
    static std::optional<HandlerMessage> messageFor(const QString &text,
                                                    const SupportTexts &support);

    // "Field 'NOME' ..." gives NOME; empty when there is no such pair of quotes.
    static QString fieldName(const QString &text);
};

} // namespace zolt::shell
