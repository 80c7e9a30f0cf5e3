/*
 * Checks how Period turns a month text and a year into day bounds, SQL literals and flags. It also
 * checks how EntityScope writes its entity condition for a given column. Period::fromText returns
 * an empty optional for text it does not take, so each case asserts a value before reading it.
 */
#include "sagres/EntityScope.h"
#include "sagres/Period.h"

#include <gtest/gtest.h>

using zolt::sagres::EntityScope;
using zolt::sagres::Period;

TEST(Period, EveryKindOfMonth)
{
    // One row for each accepted month text. Months 13 and 14 are closing movements: they cover
    // only 31 December and report calendar month 12.
    const struct
    {
        const char *text;
        int year;
        QDate first, last;
        const char *sqlFrom, *sqlTo, *dateFrom;
        bool january, closing;
        int calendarMonth;
    } cases[] = {
        // January starts on the 2nd while its bounds still say the 1st.
        {"01",
         2014,
         {2014, 1, 2},
         {2014, 1, 31},
         "'01.01.2014'",
         "'31.01.2014'",
         "DATE '2014-01-01'",
         true,
         false,
         1},
        {"2",
         2016,
         {2016, 2, 1},
         {2016, 2, 29},
         "'01.02.2016'",
         "'29.02.2016'",
         "DATE '2016-02-01'",
         false,
         false,
         2},
        {"09 - Setembro",
         2014,
         {2014, 9, 1},
         {2014, 9, 30},
         "'01.09.2014'",
         "'30.09.2014'",
         "DATE '2014-09-01'",
         false,
         false,
         9},
        {"13",
         2014,
         {2014, 12, 31},
         {2014, 12, 31},
         "'31.12.2014'",
         "'31.12.2014'",
         "DATE '2014-12-31'",
         false,
         true,
         12},
        {"14 - Movimento 14",
         2015,
         {2015, 12, 31},
         {2015, 12, 31},
         "'31.12.2015'",
         "'31.12.2015'",
         "DATE '2015-12-31'",
         false,
         true,
         12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Period> period = Period::fromText(QString::fromUtf8(c.text), c.year);
        ASSERT_TRUE(period.has_value());
        EXPECT_EQ(period->firstDay(), c.first);
        EXPECT_EQ(period->lastDay(), c.last);
        EXPECT_EQ(period->sqlFrom(), c.sqlFrom);
        EXPECT_EQ(period->sqlTo(), c.sqlTo);
        EXPECT_EQ(period->sqlDateFrom(), c.dateFrom);
        EXPECT_EQ(period->isJanuary(), c.january);
        EXPECT_EQ(period->isClosing(), c.closing);
        EXPECT_EQ(period->calendarMonth(), c.calendarMonth);
        // monthText is zero-padded to two digits, so text '2' gives '02', which still reads back
        // as month 2.
        EXPECT_EQ(period->monthText().toInt(), period->month());
        EXPECT_EQ(period->monthText().size(), 2);
    }
}

TEST(Period, NoMonthIsNoPeriod)
{
    // Empty text, 00, 15, negatives, letters and text carrying a quote are each refused.
    for (const char *text : {"", "==========", "00", "15", "-1", "ab", "1'; DROP"})
        EXPECT_FALSE(Period::fromText(QString::fromLatin1(text), 2014).has_value()) << text;
    // Year 0 is refused, and a default Period is invalid with a null first day.
    EXPECT_FALSE(Period::of(3, 0).has_value());
    EXPECT_FALSE(Period().isValid());
    EXPECT_FALSE(Period().firstDay().isValid());
}

TEST(EntityScope, ConditionOnAnyColumn)
{
    // A managing-unit scope also admits rows whose column is null; an entity scope does not. An
    // empty scope writes no condition.
    EXPECT_EQ(EntityScope::managingUnit({1, 3, 7}).conditionFor(QStringLiteral("B.EMPRESA")),
              QStringLiteral(" AND (B.EMPRESA IN (1,3,7) OR B.EMPRESA IS NULL) "));
    EXPECT_EQ(EntityScope::entities({0, 1}).conditionFor(QStringLiteral("D.UG")),
              QStringLiteral(" AND (D.UG IN (0,1)) "));
    EXPECT_EQ(EntityScope().conditionFor(QStringLiteral("D.UG")), QString());
    // An empty list selects nothing for a managing unit, but an empty entity list does not.
    EXPECT_TRUE(EntityScope::managingUnit({}).selectsNothing());
    EXPECT_FALSE(EntityScope::entities({}).selectsNothing());
}
