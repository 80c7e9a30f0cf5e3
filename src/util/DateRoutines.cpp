/*
 * Date helpers built around one sentinel day, 30/12/1899, that stands for no date: formatting
 * writes it in place of a null date, the validity check refuses it, and the days-of-month routine
 * also accepts the extra month numbers used by the generation run.
 */
#include "util/DateRoutines.h"

#include "util/ConversionError.h"

namespace zolt::util {

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

QString FORMATA_DATA(const QDate &date)
{
    return (date.isValid() ? date : zeroDate()).toString(QStringLiteral("yyyy-MM-dd"));
}

bool DATA_VALIDA(const QDate &date)
{
    return date.isValid() && date != zeroDate();
}

int DIAS_DO_MES(int month, int year)
{
    if (month < 0)
        throw ConversionError(QStringLiteral("Data inválida: mês %1.").arg(month));
    if (month == 0 || month >= 12)
        return 31;
    // Leap years by the Gregorian rule, whatever the year: QDate has no year 0.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Example: month 2 of 1900 gives 28, since 1900 divides by 100 but not by 400; month 2 of 2000
    // gives 29.
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace zolt::util
