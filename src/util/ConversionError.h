#pragma once

#include <QString>
#include <stdexcept>

namespace zolt::util {

// A text or number that does not convert to what a routine needs (an integer above the 32-bit
// range, a negative month). It is not a data problem to log: it reaches the exception handler,
// which shows it as an invalid date or number.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zolt::util
