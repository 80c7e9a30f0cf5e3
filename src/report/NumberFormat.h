#pragma once

#include "report/Decimal.h"

#include <QString>

namespace zolt::report {

// How a report prints a number, after the display formats of the original reports:
//   money()       "#,0.00;-#,0.00"        1.234,50
//   quantity()    "#,0.####;-#,0.####"    1.234,5 (up to four places, none when whole)
//   cost()        "#,0.00#;-#,0.00#"      12,345 / 12,30 (two to three places)
//   padded(5)     "00000"                 00042
// blankWhenZero() prints nothing for a zero, as the reports' "blank when zero" columns do.
class NumberFormat
{
public:
    static NumberFormat money() { return NumberFormat(2, 2, 0, true); }
    static NumberFormat quantity() { return NumberFormat(0, 4, 0, true); }
    static NumberFormat cost() { return NumberFormat(2, 3, 0, true); }
    static NumberFormat padded(int digits) { return NumberFormat(0, 0, digits, false); }

    NumberFormat blankWhenZero() const
    {
        NumberFormat format = *this;
        format.m_blankWhenZero = true;
        return format;
    }

    QString format(const Decimal &value) const;

private:
    NumberFormat(int minPlaces, int maxPlaces, int padding, bool grouped)
        : m_minPlaces(minPlaces), m_maxPlaces(maxPlaces), m_padding(padding), m_grouped(grouped)
    {
    }

    int m_minPlaces;
    int m_maxPlaces;
    int m_padding;
    bool m_grouped;
    bool m_blankWhenZero = false;
};

} // namespace zolt::report
