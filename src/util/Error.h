#pragma once

#include <QString>
#include <stdexcept>

namespace zolt::util {

// The base of the project's error classes: a failure whose message is written for the user (in
// Portuguese) and shown as it is. what() carries the same text for logs and plain catch sites;
// message() keeps it as a QString so accents survive. Each layer derives its own named error
// (`using Error::Error;`) so callers can catch exactly the failures they handle.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zolt::util
