#pragma once

#include <QString>
#include <stdexcept>

namespace zolt::demo {

class DemoError : public std::runtime_error
{
public:
    explicit DemoError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zolt::demo
