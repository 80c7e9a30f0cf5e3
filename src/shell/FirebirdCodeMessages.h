#pragma once

#include "shell/SupportTexts.h"

#include <QString>

namespace zolt::shell {

// The Firebird status codes the exception handler explains to the user. Each row keeps the
// engine's own English text for the code (as the client library words it, "@n" standing for a
// parameter), because the Qt driver hands us that text and an SQLCODE, not the status code.
class FirebirdCodeMessages
{
public:
    enum class Suffix { None, ErrorText, SupportContact };

    struct Row
    {
        long long code;
        const char *engineText;
        const char *message;
        Suffix suffix;
    };

    // The row of a code, or nullptr for a code the handler does not explain.
    static const Row *find(long long code);
    // The code whose engine text is exactly this line; 0 when none is.
    static long long codeOfLine(const QString &line);
    static QString message(const Row &row, const QString &errorText, const SupportTexts &support);
};

} // namespace zolt::shell
