/*
 * Checks the court list picker's code and description filters on in-memory lists built with
 * CourtCodeList::fromEntries, and the revenue lookups of CourtCodeList. Each picker test opens the
 * picker with a Request, changes filters, and compares the codes of the remaining rows, read
 * through entryAt(). The prompter is checked at the end to show that filtering never posts a
 * message.
 */
#include "relationships/CourtListPicker.h"
#include "shell/ScriptedPrompter.h"

#include <QAbstractItemModelTester>
#include <data/DataSetModel.h>
#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::relationships;

namespace {

// Five revenue entries with no element, given out of code order; the tests expect results in code
// order.
CourtCodeList revenues()
{
    return CourtCodeList::fromEntries(CourtCodeList::Kind::Revenues,
                                      {{{}, "17210102", "COTA-PARTE DO FPM"},
                                       {{}, "11120200", "IPTU"},
                                       {{}, "11120800", "ITBI - 100% DO VALOR"},
                                       {{}, "11130500", "ISSQN"},
                                       {{}, "97210102", "DEDUÇÃO DO FPM"}});
}

CourtCodeList subElements()
{
    return CourtCodeList::fromEntries(CourtCodeList::Kind::SubElements,
                                      {{"30", "001", "COMBUSTÍVEIS"},
                                       {"30", "000", "NÃO SE APLICA"},
                                       {"30", "012", "GÊNEROS"},
                                       {"39", "001", "SERVIÇOS"}});
}

// Codes of every row now in the picker, in display order.
QStringList codes(const CourtListPicker &picker)
{
    QStringList list;
    for (int row = 0; row < picker.dataSet().rowCount(); ++row)
        list << picker.entryAt(row)->code;
    return list;
}

} // namespace

TEST(CourtListPicker, RevenueSearchByCodePrefixAndLiteralDescription)
{
    shell::ScriptedPrompter prompter;
    CourtListPicker picker(prompter);
    CourtListPicker::Request request;
    request.code = QStringLiteral("1112");
    picker.open(revenues(), request);
    data::DataSetModel model(&picker.dataSet());
    // The Fatal tester checks the model's consistency through every filter change below and aborts
    // on the first violation.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(codes(picker), (QStringList{"11120200", "11120800"}));

    struct Case
    {
        const char *code;
        const char *description;
        QStringList expected;
    };
    // Description is set before code in each case. Blank filters list everything, "fpm" matches
    // regardless of case, and "1%0" matches nothing because '%' is taken as a plain character.
    const QList<Case> cases = {
        {"", "", {"11120200", "11120800", "11130500", "17210102", "97210102"}},
        {"", "fpm", {"17210102", "97210102"}},
        {"1", "fpm", {"17210102"}},
        {"", "100%", {"11120800"}}, // literal text, not a pattern
        {"", "1%0", {}},
        {"  ", "  ", {"11120200", "11120800", "11130500", "17210102", "97210102"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + "|" + c.description);
        picker.setDescription(QString::fromUtf8(c.description));
        picker.setCode(QString::fromUtf8(c.code));
        EXPECT_EQ(codes(picker), c.expected);
    }
    // No filter, even one that leaves no rows, posts a message.
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST(CourtListPicker, SubElementsOfTheRowsElementPositionedOnItsBreakdown)
{
    shell::ScriptedPrompter prompter;
    CourtListPicker picker(prompter);
    CourtListPicker::Request request;
    request.element = QStringLiteral("30");
    request.desdobro = QStringLiteral("12");
    // Only element 30's entries are listed, and breakdown "12" selects the sub "012".
    picker.open(subElements(), request);
    EXPECT_EQ(codes(picker), (QStringList{"000", "001", "012"}));
    EXPECT_EQ(picker.current()->code, QStringLiteral("012"));
    // The code filter is a prefix: "00" keeps 000 and 001.
    picker.setCode(QStringLiteral("00"));
    EXPECT_EQ(codes(picker), (QStringList{"000", "001"}));
    picker.setCode(QString());
    picker.setDescription(QStringLiteral("gên"));
    // After the description changes, search() is called before checking; only GÊNEROS matches
    // "gên".
    picker.search();
    EXPECT_EQ(codes(picker), QStringList{"012"});

    // An element the court does not list shows the whole list.
    request.element = QStringLiteral("93");
    request.desdobro.clear();
    // With no entries for element 93, the whole list of four is shown and the first row, of
    // element 30, is current.
    picker.open(subElements(), request);
    EXPECT_EQ(picker.dataSet().rowCount(), 4);
    EXPECT_EQ(picker.current()->element, QStringLiteral("30"));
}

TEST(CourtCodeList, RevenueCodesAreFoundByTheirDigitsOnly)
{
    const CourtCodeList list = revenues();
    // Lookup compares digits only, so dots and a trailing blank are ignored.
    EXPECT_EQ(list.findRevenue(QStringLiteral("1112.02.00"))->description, QStringLiteral("IPTU"));
    EXPECT_EQ(list.findRevenue(QStringLiteral("11120200 "))->code, QStringLiteral("11120200"));
    // Seven digits do not match an eight-digit code, and ".." has no digits at all.
    EXPECT_FALSE(list.findRevenue(QStringLiteral("1112020")));
    EXPECT_FALSE(list.findRevenue(QStringLiteral("..")));
    EXPECT_EQ(list.firstRevenueStartingWith(QStringLiteral("1112"))->code,
              QStringLiteral("11120200"));
    // An empty prefix finds nothing rather than the first entry.
    EXPECT_FALSE(list.firstRevenueStartingWith(QString()));
}
