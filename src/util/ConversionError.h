#pragma once

#include "util/Error.h"

namespace zolt::util {

// A text or number that does not convert to what a routine needs (an integer above the 32-bit
// range, a negative month, a non-numeric Ano in ZOLT.INI or a year offset such as "DAx" in a
// path code). It is not a data problem to log: it reaches the exception handler, which shows it
// as an invalid date or number. The project's one conversion error.
class ConversionError : public Error
{
public:
    using Error::Error;

    // `text` is not a whole number; `what` says where it came from, e.g. "Ano do ZOLT.INI".
    ConversionError(const QString &text, const QString &what)
        : Error(QStringLiteral("\"%1\" não é um número inteiro válido (%2).").arg(text, what)),
          m_text(text)
    {
    }

    // The text that did not convert, when the thrower named it.
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace zolt::util
