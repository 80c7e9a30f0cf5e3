#pragma once

#include "shell/DatabaseBlockReader.h"
#include "shell/Prompter.h"

#include <QString>

class QSqlError;

namespace zolt::shell {

enum class TranslationOutcome {
    Reported,   // the user was told; the failed write stays failed
    EndProgram, // a deadlock: the program must end once control is back in the event loop
};

// Tells the user, in Portuguese, why a database write failed (a refused post or a refused row
// when pending changes are applied). It looks for the suite's known fragments in the engine's
// text and shows one message for every fragment found, so one error may show several boxes.
class ErrorTranslator
{
public:
    // blockReader may be null: the maintenance-lock check then counts as failed.
    ErrorTranslator(Prompter &prompter, DatabaseBlockReader *blockReader);

    // Never throws. The caller acts on EndProgram (core code never ends the process itself).
    [[nodiscard]] TranslationOutcome TRADUZ_ERRO(const QString &text);

    // What a write hook calls with the driver's error: translates the engine's text and, after
    // a deadlock, raises AppException::endProgram() for the event loop's edge to act on.
    void reportWriteError(const QSqlError &error);

private:
    bool showBlockedDatabase(const QString &text);

    Prompter &m_prompter;
    DatabaseBlockReader *m_blockReader;
};

} // namespace zolt::shell
