#pragma once

#include <QString>
#include <stdexcept>

namespace zolt::data {

// A database operation that failed, with a message for the user (Portuguese) that never
// carries the account's password.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zolt::data
