#include "util/NumberRoutines.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zolt::util;

namespace {

struct Case
{
    int decimals;
    double x;
    double rounded;
    const char *written;
};

// The stored double's own decimal expansion decides, not the literal typed in the source:
// 2.675 is stored as 2.67499999..., 0.015 as 0.01499999..., 1.005 as 1.00499999...
const Case cases[] = {
    {2, 0.125, 0.13, "0,13"},
    {2, -0.125, -0.13, "-0,13"},
    {2, 2.675, 2.67, "2,67"},
    {2, 0.015, 0.01, "0,01"}, // x * 100 rounded would give 0.02
    {2, -0.015, -0.01, "-0,01"},
    {2, 1.005, 1.0, "1,00"},
    {1, 0.05, 0.1, "0,1"}, // stored as 0.05000000000000000277
    {3, 0.0005, 0.001, "0,001"},
    {0, 2.5, 3, "3"},
    {0, -2.5, -3, "-3"},
    {2, -1234.5, -1234.5, "-1234,50"},
    {2, 1234567.891, 1234567.89, "1234567,89"},
    {2, 123456789012.345, 123456789012.35, "123456789012,35"},
    {2, -0.001, 0, "0,00"}, // a value that rounds to zero carries no sign
    {2, 0, 0, "0,00"},
    {-1, 2.5, 3, "3"}, // negative places count as none
    {4, 1.0 / 3, 0.3333, "0,3333"},
    {2, 1e20, 1e20, "100000000000000000000,00"},
};

} // namespace

TEST(NumberRoutines, ArredondaAndFormataDecimais)
{
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "decimals " << c.decimals << ", x " << c.x);
        const double rounded = ARREDONDA(c.decimals, c.x);
        EXPECT_EQ(rounded, c.rounded);
        EXPECT_FALSE(rounded == 0 && std::signbit(rounded));
        EXPECT_EQ(FORMATA_DECIMAIS(c.decimals, c.x).toStdString(), c.written);
    }
}
