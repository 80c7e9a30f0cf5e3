#pragma once

#include "shell/config/ConfigError.h"

namespace zolt::config {

// A configuration text that has to be a whole number is not one: a non-numeric Ano in
// ZOLT.INI, or a year offset such as "DAx" in a path code.
class ConversionError : public ConfigError
{
public:
    // what says where the text came from, e.g. "Ano do ZOLT.INI".
    ConversionError(const QString &text, const QString &what)
        : ConfigError(
              QStringLiteral("\"%1\" não é um número inteiro válido (%2).").arg(text, what)),
          m_text(text)
    {
    }
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace zolt::config
