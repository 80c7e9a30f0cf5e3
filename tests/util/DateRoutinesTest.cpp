#include "util/DateRoutines.h"
#include "util/ConversionError.h"

#include <gtest/gtest.h>

using namespace zolt::util;

TEST(DateRoutines, FormatAndValidity)
{
    EXPECT_EQ(FORMATA_DATA(QDate(2014, 3, 31)), QStringLiteral("2014-03-31"));
    EXPECT_EQ(FORMATA_DATA(QDate()), QStringLiteral("1899-12-30"));
    EXPECT_FALSE(DATA_VALIDA(QDate()));
    EXPECT_FALSE(DATA_VALIDA(QDate(1899, 12, 30)));
    EXPECT_TRUE(DATA_VALIDA(QDate(1899, 12, 31)));
    EXPECT_TRUE(DATA_VALIDA(QDate(2014, 1, 2)));
}

TEST(DateRoutines, DaysOfMonth)
{
    struct Case
    {
        int month;
        int year;
        int days;
    };
    const Case cases[] = {
        {2, 2016, 29},  {2, 2014, 28},  {2, 1900, 28},  {2, 2000, 29},
        {1, 2014, 31},  {4, 2014, 30},  {11, 2014, 30}, {12, 2014, 31},
        {13, 2014, 31}, {14, 2014, 31}, {0, 2014, 31},  {99, 2014, 31},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DIAS_DO_MES(c.month, c.year), c.days) << c.month << "/" << c.year;
    EXPECT_THROW(DIAS_DO_MES(-1, 2014), ConversionError);
}
