#pragma once

#include <QString>
#include <stdexcept>

namespace zolt::data {

// A misuse of a dataset or a value it refuses (unknown field, text too long, a number that does
// not fit), with a message for the user in Portuguese.
class DataSetError : public std::runtime_error
{
public:
    explicit DataSetError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zolt::data
