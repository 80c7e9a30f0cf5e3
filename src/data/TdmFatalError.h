#pragma once

#include "util/Error.h"

#include <QString>

namespace zolt::data {

// A database the program cannot work without is gone (at start-up, or when a connection is
// prepared again later): the user is shown this message and title, and the program ends.
class TdmFatalError : public util::Error
{
public:
    TdmFatalError(const QString &text, QString title) : util::Error(text), m_title(std::move(title))
    {
    }
    QString text() const { return message(); }
    QString title() const { return m_title; }

private:
    QString m_title;
};

} // namespace zolt::data
