#pragma once

#include <QString>
#include <stdexcept>

namespace zolt::data {

// A database the program cannot work without is gone (at start-up, or when a connection is
// prepared again later): the user is shown this message and title, and the program ends.
class TdmFatalError : public std::runtime_error
{
public:
    TdmFatalError(QString text, QString title)
        : std::runtime_error(text.toStdString()), m_text(std::move(text)), m_title(std::move(title))
    {
    }
    QString text() const { return m_text; }
    QString title() const { return m_title; }

private:
    QString m_text;
    QString m_title;
};

} // namespace zolt::data
