#pragma once

#include <QDate>
#include <QString>

namespace zolt::util {

// A date as typed in a "dd/MM/yyyy" box with an input mask: Empty when no digit was typed,
// Invalid when the digits are incomplete or name no day of the calendar (31/02/2016).
struct TypedDate
{
    enum class State { Empty, Valid, Invalid };
    State state = State::Empty;
    QDate date; // only for Valid

    static TypedDate read(const QString &text);
    // What the user hears when a typed date is refused.
    static QString invalidText();
};

} // namespace zolt::util
