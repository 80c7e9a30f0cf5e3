#pragma once

#include <QString>
#include <stdexcept>

namespace zolt::config {

// Something in the suite's configuration stops the current action. The message is for the
// user, in Portuguese, and is shown as it is.
class ConfigError : public std::runtime_error
{
public:
    explicit ConfigError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zolt::config
