#pragma once

#include <QString>
#include <stdexcept>

namespace zolt::sagres {

// A failure that stops a SAGRES document (a file that cannot be written, a broken document
// structure). The message is in Portuguese and can be shown to the user as it is.
class GenerationError : public std::runtime_error
{
public:
    explicit GenerationError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zolt::sagres
