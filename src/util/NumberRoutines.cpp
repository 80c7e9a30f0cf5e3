#include "util/NumberRoutines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace zolt::util {

namespace {

// Enough fractional digits to write any double's decimal expansion exactly.
constexpr int exactFractionDigits = 1074;
constexpr int significantDigits = 18;

struct Decimal
{
    std::string digits; // integer and fraction digits, without the point
    std::size_t point;  // how many of the digits are the integer part
};

Decimal exactExpansion(double magnitude)
{
    std::array<char, 1500> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, exactFractionDigits);
    std::string text(buffer.data(), result.ptr);
    const std::size_t point = text.find('.');
    text.erase(point, 1);
    return {text, point};
}

// Keeps the first `keep` digits, adding one to them when the next digit is 5 or more; the
// digits beyond only make the remainder larger, so this is half away from zero.
void roundAt(Decimal &number, std::size_t keep)
{
    const bool up = keep < number.digits.size() && number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (!up)
        return;
    std::size_t i = keep;
    while (i > 0 && number.digits[i - 1] == '9')
        number.digits[--i] = '0';
    if (i == 0) {
        number.digits.insert(number.digits.begin(), '1');
        ++number.point;
    } else {
        ++number.digits[i - 1];
    }
}

double readBack(const Decimal &number, bool negative)
{
    std::string digits = number.digits;
    if (digits.size() < number.point)
        digits.append(number.point - digits.size(), '0');
    const std::string text = digits.substr(0, number.point) + '.' + digits.substr(number.point);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return negative && value != 0 ? -value : value;
}

} // namespace

double ARREDONDA(int decimals, double x)
{
    if (!std::isfinite(x) || x == 0)
        return x == 0 ? 0.0 : x;
    Decimal number = exactExpansion(std::fabs(x));
    const std::size_t firstSignificant = number.digits.find_first_not_of('0');
    const std::size_t byDecimals = number.point + std::size_t(std::clamp(decimals, 0, 1074));
    const std::size_t keep = std::min(byDecimals, firstSignificant + significantDigits);
    roundAt(number, std::min(keep, number.digits.size()));
    return readBack(number, x < 0);
}

QString FORMATA_DECIMAIS(int decimals, double x)
{
    const double rounded = ARREDONDA(decimals, x);
    if (!std::isfinite(rounded))
        return QString::number(rounded);
    std::array<char, 1500> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                      std::chars_format::fixed, std::clamp(decimals, 0, 1074));
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    return text.replace(u'.', u',');
}

} // namespace zolt::util
