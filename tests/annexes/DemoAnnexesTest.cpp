#include "annexes/AnnexCatalog.h"
#include "annexes/AnnexReportBuilder.h"
#include "cli/CliApplication.h"
#include "data/FirebirdConnection.h"
#include "data/SqlGateway.h"
#include "demo/DemoWorkspace.h"
#include "report/NumberFormat.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::annexes;

namespace {

// The demo workspace's annexes of March, each printed by the command line and each total
// compared with a sum taken straight from the tables.
class DemoAnnexesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<test::TempDir>();
        s_options.dir = s_dir->filePath(QStringLiteral("demo"));
        s_options.reportFaults = false;
        demo::DemoWorkspace::create(s_options);
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        m_connection = std::make_unique<data::FirebirdConnection>(
            data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(s_options)),
            s_options.credentials);
        m_connection->open();
        m_selection.period = AnnexPeriod(s_options.year, 3);
    }

    QSqlDatabase db() const { return m_connection->database(); }

    QString sum(const QString &sql) const
    {
        return report::NumberFormat::money().format(report::Decimal::fromVariant(
            data::SqlGateway::scalar(db(), QStringLiteral("conferir"), sql)));
    }

    // The total printed under a column of the annex's listing.
    QString total(int number, int column, int line = 0) const
    {
        const report::TableReport report =
            AnnexReportBuilder::build(db(), *AnnexCatalog::create(number), m_selection);
        if (report.totals.size() <= line)
            return QStringLiteral("<sem totais>");
        const QList<report::TableCell> &cells = report.totals[line].cells;
        const int index = column - cells.first().span + 1;
        return index >= 0 && index < cells.size() ? cells[index].text : QString();
    }

    static inline std::unique_ptr<test::TempDir> s_dir;
    static inline demo::DemoOptions s_options;
    std::unique_ptr<data::FirebirdConnection> m_connection;
    AnnexSelection m_selection;
};

const char *const kMarch = "BETWEEN '2016-03-01' AND '2016-03-31'";
const char *const kUpToMarch = "BETWEEN '2016-01-01' AND '2016-03-31'";

} // namespace

TEST_F(DemoAnnexesTest, EveryAnnexPrintsFromTheCommandLine)
{
    qputenv("ZOLT_HOME", s_options.dir.toUtf8());
    for (int number : AnnexCatalog::numbers()) {
        const QString pdf = s_dir->filePath(QStringLiteral("anexo%1.pdf").arg(number));
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QStringList arguments{"annex", "--number", QString::number(number), "--month", "03",
                              "--out", pdf};
        if (number == 9)
            arguments << QStringLiteral("--both");
        const int code = cli::CliApplication().run(arguments, outStream, errStream);
        errStream.flush();
        EXPECT_EQ(code, 0) << number << err.toStdString();
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << number;
        EXPECT_TRUE(file.read(5) == "%PDF-") << number;
        // The payment of March that was never split is told, and printing goes on.
        if (number == 9) {
            EXPECT_TRUE(err.contains(u"pagamentos sem especificação do empenho")) << number;
        }
    }
    qunsetenv("ZOLT_HOME");
}

TEST_F(DemoAnnexesTest, TotalsEqualTheTablesSums)
{
    const QString up = QString::fromLatin1(kUpToMarch);
    const QString march = QString::fromLatin1(kMarch);
    // V: forecast and collected up to the month.
    EXPECT_EQ(total(5, 2), sum("SELECT SUM(TOTOR) FROM RECDIS WHERE EXTRA = 'N'"));
    EXPECT_EQ(total(5, 4), sum("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = "
                               "R.FICHA WHERE D.EXTRA = 'N' AND COALESCE(R.DTREC, R.DTLAN) " +
                               up));
    // VI: committed up to the month on the programme lines.
    EXPECT_EQ(total(6, 8), sum("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = "
                               "E.FICHA WHERE D.CFPRO IS NOT NULL AND E.VADEM > 0 AND E.DATAE " +
                               up));
    // VII: the balance of the linked accounts at the month's end.
    EXPECT_EQ(total(7, 6), sum("SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O JOIN DESCON C ON "
                               "C.CONTA = O.CONTA WHERE C.VINGRUPO IS NOT NULL AND O.DTLAN <= "
                               "'2016-03-31'"));
    // VIII: committed in the month.
    EXPECT_EQ(total(8, 6), sum("SELECT SUM(E.VADEM) FROM DESPES E WHERE E.VINGRUPO IS NOT NULL "
                               "AND (E.TPEM IN ('OR', 'ES', 'GL') OR E.PKEMPA IS NOT NULL) AND "
                               "E.DATAE " +
                               march));
    // IX, both kinds: paid in the month.
    m_selection.extraBudget = true;
    EXPECT_EQ(total(9, 2), sum("SELECT SUM(R.VALOR) FROM RATEIO_PAGAMENTO R JOIN DESPES E ON "
                               "E.PKEMP = R.PKEMP WHERE E.VINGRUPO IS NOT NULL AND R.DTLAN " +
                               march));
    // X: the year's credits by decree, every source.
    EXPECT_EQ(total(10, 4), sum("SELECT SUM(A.VALOR) FROM DESALD A JOIN CADDECRETO C ON "
                                "C.DECRETO = A.DECRETO WHERE C.DTLAN " +
                                up + " AND A.DTLAN " + up +
                                " AND (A.IE IN (2, 3, 4, 5) OR (A.IE = 1 AND A.VALOR > 0))"));
    // XII: still to pay at the month's end on budget allocations.
    EXPECT_EQ(total(12, 7), sum("SELECT SUM(V.APAGAR) FROM CALCULA_APAGAR('2016-03-31') V JOIN "
                                "DESDIS F ON F.FICHA = V.FICHA JOIN DESPES E ON E.PKEMP = V.PKEMP "
                                "WHERE F.EXTRA = 'N' AND E.VINGRUPO IS NOT NULL"));
    // XIII: the member towns' transfers of the month.
    EXPECT_EQ(total(13, 1), sum("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = "
                                "R.FICHA WHERE D.CODRE = '1220.99.01.01' AND R.DTREC " +
                                march));
}
