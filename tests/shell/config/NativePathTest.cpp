#include "shell/config/NativePath.h"

#include <gtest/gtest.h>

using zolt::config::nativePath;

TEST(NativePath, TurnsSuitePathsIntoPathsOfThisMachine)
{
    const struct
    {
        const char *given;
        const char *expected;
    } cases[] = {
        {R"(C:\ZOLT_8\ARQ2014\)", "C:/ZOLT_8/ARQ2014/"}, // drive kept, separators turned
        {R"(/w/demo/ARQ2016\)", "/w/demo/ARQ2016/"},     // Linux base, "\" glued on by a code
        {R"(/w/demo/\TABDEF\)", "/w/demo/TABDEF/"},      // doubled separator collapses
        {R"(\\fs\zolt_8\RTM\)", "/fs/zolt_8/RTM/"},      // no share names on this platform
        {R"(ARQ\)", "ARQ/"},                             // drive-less relative path stays relative
        {"/dados/zolt_8", "/dados/zolt_8"},              // nothing to do, no separator added
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nativePath(QString::fromUtf8(c.given)), QString::fromUtf8(c.expected)) << c.given;
}
