/*
 * Unit tests for the annexes module. They cover month periods, PDF file names, the catalog of
 * annex rows, warehouse running balances, the publish-right rule and the click logic of the annex
 * selection screen. Each test builds its values directly, using a default QSqlDatabase where a
 * database is asked for.
 */
#include "annexes/AnnexPeriod.h"
#include "annexes/AgreementsAnnex.h"
#include "annexes/AnnexCatalog.h"
#include "annexes/AnnexError.h"
#include "annexes/AnnexOutput.h"
#include "annexes/AnnexPrinter.h"
#include "annexes/AnnexSelectionLogic.h"
#include "annexes/PublishRight.h"
#include "annexes/WarehouseFlowAnnex.h"

#include <gtest/gtest.h>

using namespace zolt::annexes;
using zolt::report::Decimal;

// The 2014 January case starts on the 2nd, while the other months start on the 1st. February ends
// on the 29th in 2016 and on the 28th in 2015.
TEST(AnnexPeriodTest, JanuaryStartsOnTheSecondAndLeapFebruaryEndsOnThe29th)
{
    struct Case
    {
        int year, month;
        QDate start, end;
        const char *sDtIni, *sDtFim, *item;
    };
    const QList<Case> cases = {
        {2014, 1, QDate(2014, 1, 2), QDate(2014, 1, 31), "'01.01.2014'", "'31.01.2014'",
         "01 - Janeiro"},
        {2016, 2, QDate(2016, 2, 1), QDate(2016, 2, 29), "'01.02.2016'", "'29.02.2016'",
         "02 - Fevereiro"},
        {2015, 2, QDate(2015, 2, 1), QDate(2015, 2, 28), "'01.02.2015'", "'28.02.2015'",
         "02 - Fevereiro"},
        {2014, 3, QDate(2014, 3, 1), QDate(2014, 3, 31), "'01.03.2014'", "'31.03.2014'",
         "03 - Março"},
    };
    for (const Case &c : cases) {
        const AnnexPeriod period(c.year, c.month);
        EXPECT_EQ(period.DtIni(), c.start);
        EXPECT_EQ(period.DtFim(), c.end);
        // The string forms are quoted day.month.year dates, as "'01.02.2016'".
        EXPECT_EQ(period.sDtIni(), QString::fromLatin1(c.sDtIni));
        EXPECT_EQ(period.sDtFim(), QString::fromLatin1(c.sDtFim));
        EXPECT_EQ(period.monthItem(), QString::fromUtf8(c.item));
        // monthOf must invert monthItem: "02 - Fevereiro" gives back 2.
        EXPECT_EQ(AnnexPeriod::monthOf(period.monthItem()), c.month);
    }
    EXPECT_EQ(AnnexPeriod::monthItems().size(), 12);
    // Month 13 throws AnnexError, and the placeholder item, which is no month, maps to 0.
    EXPECT_THROW(AnnexPeriod(2014, 13), AnnexError);
    EXPECT_EQ(AnnexPeriod::monthOf(QStringLiteral(" <Escolha o Mês>")), 0);
}

TEST(AnnexOutputTest, PdfNamesCarryEntityAndLinkSoPrintsNeverReplaceEachOther)
{
    const std::unique_ptr<Annex> annex = AnnexCatalog::create(1);
    AnnexSelection selection;
    selection.period = AnnexPeriod(2014, 3);
    // Annex 1 in March gives "TCEPI_ANX01_03". CodEmp "02" adds "_E02", and linkGroup "100" adds
    // "_V100".
    EXPECT_EQ(AnnexOutput::fileName(*annex, selection), u"TCEPI_ANX01_03.PDF");
    selection.CodEmp = QStringLiteral("02");
    EXPECT_EQ(AnnexOutput::fileName(*annex, selection), u"TCEPI_ANX01_03_E02.PDF");
    selection.linkGroup = QStringLiteral("100");
    EXPECT_EQ(AnnexOutput::fileName(*annex, selection), u"TCEPI_ANX01_03_E02_V100.PDF");
    // With a link group but no link code, annex 1 is not publishable; this is checked before
    // linkCode is set.
    EXPECT_FALSE(AnnexPrinter::publishable(*annex, selection));
    selection.linkCode = QStringLiteral("0/1");
    // The link code follows a dot with '/' turned into '-': "0/1" becomes ".0-1".
    EXPECT_EQ(AnnexOutput::fileName(*annex, selection), u"TCEPI_ANX01_03_E02_V100.0-1.PDF");
    // An annex the link does not narrow keeps its one name, and is published.
    const std::unique_ptr<Annex> agreements = AnnexCatalog::create(15);
    // Annex 15 leaves the link group and code out of its name but keeps the entity part.
    EXPECT_EQ(AnnexOutput::fileName(*agreements, selection), u"TCEPI_ANX15_03_E02.PDF");
    EXPECT_TRUE(AnnexPrinter::publishable(*agreements, selection));
    EXPECT_EQ(AnnexOutput::portalFolder(QStringLiteral("/x/AP"), QStringLiteral("2014")),
              u"/x/AP/PORTAL/2014/");
}

TEST(AnnexCatalogTest, ListHasTheEighteenRowsAndCreatesTheAnnexesItPrints)
{
    const QList<AnnexCatalog::Entry> &entries = AnnexCatalog::entries();
    // Row positions and annex numbers differ: the last row, index 17, is annex 16.
    ASSERT_EQ(entries.size(), 18);
    EXPECT_EQ(entries[10].action, AnnexCatalog::Action::ElsewhereInfo);
    EXPECT_TRUE(entries[15].info.startsWith(u"Emitir Relatório pelo Módulo ::DIÁRIO/RAZÃO::"));
    EXPECT_EQ(entries[17].number, 16);
    for (const AnnexCatalog::Entry &entry : entries) {
        const std::unique_ptr<Annex> annex = AnnexCatalog::create(entry.number);
        // Only OwnWindow and PrintNow rows must get an object from create; every other row must
        // get nullptr.
        const bool prints = entry.action == AnnexCatalog::Action::OwnWindow ||
                            entry.action == AnnexCatalog::Action::PrintNow;
        EXPECT_EQ(annex != nullptr, prints) << entry.annex.toStdString();
        // Annex 16's label is not compared with its row text.
        if (annex && entry.number != 16) {
            EXPECT_EQ(annex->label(), entry.annex);
        }
    }
}

// Traced: A's opening balance is 5 − 2 = 3, the second map's value minus the third's. Then 3 + 10
// = 13, with an average cost of 25 / 10 = 2.5. A's next row carries 13 forward to 13 − 4 = 9 and,
// having no entry quantity, leaves both costs null. B restarts from 7 (no third-map value) and
// ends at 7 − 1.5 = 5.5.
TEST(WarehouseFlowTest, RunningBalanceRestartsPerMaterialAndCostNeedsEntries)
{
    using Row = Annex::Row;
    const auto row = [](const char *material, const char *in, const char *out, const char *value) {
        return Row{{QStringLiteral("CADPRO"), QString::fromLatin1(material)},
                   {QStringLiteral("QUAN1"), QString::fromLatin1(in)},
                   {QStringLiteral("QUAN2"), QString::fromLatin1(out)},
                   {QStringLiteral("VATO1"), QString::fromLatin1(value)}};
    };
    // Materials A and B share a description; A has two destinations in the month.
    const QList<Row> rows = WarehouseFlowAnnex::runningBalances(
        {row("A", "10", "0", "25"), row("A", "0", "4", "0"), row("B", "0", "1.5", "0")},
        {{QStringLiteral("A"), Decimal::fromInt(5)}, {QStringLiteral("B"), Decimal::fromInt(7)}},
        {{QStringLiteral("A"), Decimal::fromInt(2)}});
    const auto value = [&](int i, const char *name) {
        return Decimal::fromVariant(rows[i].value(QString::fromLatin1(name)));
    };
    EXPECT_EQ(value(0, "SALDOANT"), Decimal::fromInt(3));
    EXPECT_EQ(value(0, "SALDO"), Decimal::fromInt(13));
    EXPECT_EQ(value(0, "CUSTOMEDIO"), Decimal::fromText("2.5"));
    EXPECT_EQ(value(1, "SALDOANT"), value(0, "SALDO"));
    EXPECT_EQ(value(1, "SALDO"), Decimal::fromInt(9));
    EXPECT_TRUE(rows[1].value(QStringLiteral("CUSTOMEDIO")).isNull());
    EXPECT_TRUE(rows[1].value(QStringLiteral("CUSTOTOTAL")).isNull());
    EXPECT_EQ(value(2, "SALDOANT"), Decimal::fromInt(7));
    EXPECT_EQ(value(2, "SALDO"), Decimal::fromText("5.5"));
}

TEST(PublishRightTest, RuleComesFromTheSettingAndNeverGuessesTheCipher)
{
    // Empty text gives Never, and " Sempre " is trimmed before matching. Unknown text such as
    // "talvez" gives an empty optional, not a rule.
    EXPECT_EQ(PublishRight::parse(QStringLiteral("")), PublishRight::Rule::Never);
    EXPECT_EQ(PublishRight::parse(QStringLiteral(" Sempre ")), PublishRight::Rule::Always);
    EXPECT_EQ(PublishRight::parse(QStringLiteral("adaptador")), PublishRight::Rule::Adapter);
    EXPECT_FALSE(PublishRight::parse(QStringLiteral("talvez")).has_value());
    // A default-constructed QSqlDatabase has no connection; Never and Always answer without one.
    const QSqlDatabase none;
    EXPECT_FALSE(PublishRight(PublishRight::Rule::Never).heldBy(none, QStringLiteral("ana")));
    EXPECT_TRUE(PublishRight(PublishRight::Rule::Always).heldBy(none, QStringLiteral("ana")));
    // Without an adapter nobody holds the right; with one, position 20 decides.
    EXPECT_FALSE(PublishRight(PublishRight::Rule::Adapter).heldBy(none, QStringLiteral("ana")));
    // The adapter returns the given text for any database and user.
    const auto permission = [](const char *text) {
        return PublishRight(
            PublishRight::Rule::Adapter,
            [text](const QSqlDatabase &, const QString &) -> std::optional<QString> {
                return QString::fromLatin1(text);
            });
    };
    // Only the 20th character decides: 'S' there grants even among 'N's, and 'N' there refuses. A
    // ten-character text, lacking position 20, refuses.
    EXPECT_TRUE(permission("NNNNNNNNNNNNNNNNNNNS").heldBy(none, QStringLiteral("ana")));
    EXPECT_FALSE(permission("SSSSSSSSSSSSSSSSSSSN").heldBy(none, QStringLiteral("ana")));
    EXPECT_FALSE(permission("SSSSSSSSSS").heldBy(none, QStringLiteral("ana")));
}

TEST(AnnexSelectionLogicTest, ClicksAskForTheMonthInformOrPrintAndMarkDone)
{
    AnnexSelectionLogic logic(2016);
    using Step = AnnexSelectionLogic::Step;
    // Clicking before a month is chosen asks for one and leaves the row not done.
    EXPECT_EQ(logic.click(2).kind, Step::NeedMonth);
    EXPECT_EQ(logic.click(2).text, u"Escolha o Mês de Referência !");
    EXPECT_FALSE(logic.done(2));
    logic.setMonth(2);
    logic.setEntityItem(QStringLiteral("03 - FUNDO MUNICIPAL DE SAÚDE"));
    // The link group is trimmed, " 100 " becomes "100", and the entity code comes from the item's
    // leading "03".
    logic.setLink(QStringLiteral(" 100 "), QString());
    // Row 2 prints annex 3, and clicking it marks the row done.
    const Step pension = logic.click(2);
    EXPECT_EQ(pension.kind, Step::PrintNow);
    EXPECT_EQ(pension.number, 3);
    EXPECT_TRUE(logic.done(2));
    EXPECT_TRUE(logic.linkVisible());
    EXPECT_EQ(logic.selection().CodEmp, u"03");
    EXPECT_EQ(logic.selection().linkGroup, u"100");
    // The period comes from year 2016 and month 2, so it ends on the 29th.
    EXPECT_EQ(logic.selection().period.DtFim(), QDate(2016, 2, 29));

    // Link visibility follows the row clicked: row 1 hides it, and row 4 (annex 5) shows it again.
    const Step warehouse = logic.click(1);
    EXPECT_EQ(warehouse.kind, Step::OwnWindow);
    EXPECT_FALSE(logic.linkVisible());
    // An information row shows text only and is not marked done.
    const Step elsewhere = logic.click(16);
    EXPECT_EQ(elsewhere.kind, Step::Information);
    EXPECT_EQ(elsewhere.title, u"Relatórios");
    EXPECT_TRUE(elsewhere.text.contains(u"6. Balancete Financeiro"));
    EXPECT_FALSE(logic.done(16));
    const Step revenue = logic.click(4);
    EXPECT_EQ(revenue.kind, Step::PrintNow);
    EXPECT_EQ(revenue.number, 5);
    EXPECT_TRUE(logic.linkVisible());
    const Step cashBook = logic.click(6);
    EXPECT_EQ(cashBook.kind, Step::OwnWindow);
    EXPECT_EQ(cashBook.number, 7);
}
