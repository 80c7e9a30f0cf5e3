/*
 * Tests the date helpers. Dates format as yyyy-MM-dd, with an invalid QDate printed as 1899-12-30
 * and judged not valid. Days per month fall back to 31 for month zero and months above 12, while a
 * negative month throws. TypedDate reads dd/MM/yyyy text as empty, valid or invalid.
 */
#include "util/DateRoutines.h"
#include "util/ConversionError.h"
#include "util/TypedDate.h"

#include <gtest/gtest.h>

using namespace zolt::util;

TEST(DateRoutines, FormatAndValidity)
{
    EXPECT_EQ(FORMATA_DATA(QDate(2014, 3, 31)), QStringLiteral("2014-03-31"));
    // 1899-12-30 stands for the empty date: it is printed for an invalid QDate and refused by
    // DATA_VALIDA even as a real date.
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

TEST(DateRoutines, TypedDatesAreEmptyValidOrRefused)
{
    using State = TypedDate::State;
    const std::pair<const char *, State> cases[] = {
        {"", State::Empty},
        {"//", State::Empty},
        {"  /  /    ", State::Empty},
        {"10/04/2016", State::Valid},
        {"29/02/2016", State::Valid},
        {"31/02/2016", State::Invalid},
        {"31/04/2016", State::Invalid},
        {"29/02/2015", State::Invalid},
        {"10/04/20", State::Invalid},
        {"1/04/2016", State::Invalid},
        {"00/00/0000", State::Invalid},
    };
    for (const auto &[text, state] : cases) {
        const TypedDate typed = TypedDate::read(QString::fromLatin1(text));
        EXPECT_EQ(typed.state, state) << text;
        EXPECT_EQ(typed.date.isValid(), state == State::Valid) << text;
    }
    EXPECT_EQ(TypedDate::read(QStringLiteral("10/04/2016")).date, QDate(2016, 4, 10));
}
