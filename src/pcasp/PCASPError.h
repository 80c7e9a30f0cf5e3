#pragma once

#include <QString>
#include <stdexcept>

namespace zolt::pcasp {

// A request the accounting-plan engine cannot answer (unknown state, invalid year, a column
// the plan database lacks, a missing account-detail fragment), with a message for the user.
class PCASPError : public std::runtime_error
{
public:
    explicit PCASPError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zolt::pcasp
