#pragma once

#include <QDate>
#include <QString>

namespace zolt::util {

// The "empty" date of the original data: 30/12/1899, the day that the date type counts from.
// Documents write it for a missing date, and checks treat it like no date at all.
QDate zeroDate();

// "YYYY-MM-DD"; a null date is written as the zero date.
QString FORMATA_DATA(const QDate &date);

// False for a null date and for the zero date, true for any other.
bool DATA_VALIDA(const QDate &date);

// Days of month in year (28 to 31, leap years counted). Month 0 and months 12 and above give 31:
// the generation run uses 13 and 14 for the closing movements of December. A negative month
// throws ConversionError.
int DIAS_DO_MES(int month, int year);

} // namespace zolt::util
