#pragma once

#include <QString>

// Rounding and writing of amounts exactly as the documents and reports expect them.
namespace zolt::util {

// x rounded to decimals places. The decimal expansion of the stored double is rounded half away
// from zero, keeping at most 18 significant digits, and read back: 0.125 gives 0.13, while
// 2.675 (stored as 2.67499999...) gives 2.67. Negative decimals count as 0.
double ARREDONDA(int decimals, double x);

// x rounded as ARREDONDA and written with exactly decimals places, a decimal comma, no
// thousands separator and a leading "-" when the rounded value is negative ("-1234,50").
QString FORMATA_DECIMAIS(int decimals, double x);

} // namespace zolt::util
