/*
 * Checks the values RunContext derives. computePeriod turns a two-digit month text and an exercise
 * year into start and end dates and their quoted dd.mm.yyyy literals. entityFilterFor moves the
 * entity filter onto another table alias.
 */
#include "sagres/RunContext.h"

#include <gtest/gtest.h>

using zolt::sagres::RunContext;

TEST(RunContext, PeriodOfEveryKindOfMonth)
{
    const struct
    {
        const char *month;
        const char *year;
        QDate dtIni, dtFim;
        const char *sDtIni, *sDtFim;
        // What isJanuary() must return for the case; only month 01 sets it.
        bool january;
    } cases[] = {
        // January starts on the 2nd while its literal says the 1st.
        {"01", "2014", {2014, 1, 2}, {2014, 1, 31}, "'01.01.2014'", "'31.01.2014'", true},
        {"02", "2016", {2016, 2, 1}, {2016, 2, 29}, "'01.02.2016'", "'29.02.2016'", false},
        {"09", "2014", {2014, 9, 1}, {2014, 9, 30}, "'01.09.2014'", "'30.09.2014'", false},
        {"13", "2014", {2014, 12, 31}, {2014, 12, 31}, "'31.12.2014'", "'31.12.2014'", false},
        {"14", "2015", {2015, 12, 31}, {2015, 12, 31}, "'31.12.2015'", "'31.12.2015'", false},
    };
    // February 2016 ends on the 29th because 2016 is a leap year, and months 13 and 14 both shrink
    // to the single day 31 December of their year.
    for (const auto &c : cases) {
        RunContext run;
        run.month = QString::fromLatin1(c.month);
        run.exerciseYear = QString::fromLatin1(c.year);
        // computePeriod reads month and exerciseYear, so both are set before the call.
        run.computePeriod();
        // Streaming the month into each expectation names the failing case, since every case
        // shares one test.
        EXPECT_EQ(run.DtIni, c.dtIni) << c.month;
        EXPECT_EQ(run.DtFim, c.dtFim) << c.month;
        EXPECT_EQ(run.sDtIni, c.sDtIni) << c.month;
        EXPECT_EQ(run.sDtFim, c.sDtFim) << c.month;
        EXPECT_EQ(run.isJanuary(), c.january) << c.month;
    }
}

TEST(RunContext, EntityFilterTakesTheQueryAlias)
{
    RunContext run;
    // TABEMPRESA.EMPRESA appears twice here, and the expected text shows both occurrences replaced
    // while the leading and trailing spaces stay.
    run.FILTRO_EMPRESA =
        QStringLiteral(" AND (TABEMPRESA.EMPRESA IN (1,3,7) OR TABEMPRESA.EMPRESA IS NULL) ");
    EXPECT_EQ(run.entityFilterFor(QStringLiteral("B.EMPRESA")),
              QStringLiteral(" AND (B.EMPRESA IN (1,3,7) OR B.EMPRESA IS NULL) "));
}
