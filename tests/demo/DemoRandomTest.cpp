#include "demo/DemoRandom.h"

#include <gtest/gtest.h>

using zolt::demo::DemoRandom;

// The demo must come out the same on every machine: the generator is splitmix64, whose
// published reference output for seed 0 starts with these values.
TEST(DemoRandom, FollowsTheSplitmix64Reference)
{
    DemoRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(random.next(), 0x06C45D188009454FULL);
}

TEST(DemoRandom, RangesStayWithinTheirBoundsAndReachThem)
{
    DemoRandom random(42);
    bool low = false;
    bool high = false;
    for (int i = 0; i < 2000; ++i) {
        const qint64 value = random.range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        low = low || value == -3;
        high = high || value == 3;
        ASSERT_LT(random.below(7), 7u);
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}
