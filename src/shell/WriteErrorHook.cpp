#include "shell/WriteErrorHook.h"

#include "shell/ErrorTranslator.h"

#include <QSqlError>

namespace zolt::shell {

std::function<void(const QString &)>
WriteErrorHook::make(Prompter &prompter, std::shared_ptr<DatabaseBlockReader> reader)
{
    auto translator = std::make_shared<ErrorTranslator>(prompter, reader.get());
    return [translator, reader](const QString &text) {
        // The datasets hand over the driver's database text; read as a driver error it is
        // split into the engine's lines like every other write error.
        translator->reportWriteError(QSqlError(QString(), text, QSqlError::StatementError));
    };
}

} // namespace zolt::shell
