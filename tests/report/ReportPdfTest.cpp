/*
 * Lays out a 200-row, two-column document with FontTextMeasure and ReportLayouter, then writes it
 * with ReportRenderer::writePdf. The first test counts the page objects in the written bytes and
 * compares that with the layout's page count. The second test expects a ReportError, and no file,
 * when the target's folder does not exist.
 */
#include "report/FontTextMeasure.h"
#include "report/ReportError.h"
#include "report/ReportLayouter.h"
#include "report/ReportRenderer.h"
#include "support/TempDir.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::report;

namespace {
// Two hundred single-line rows are enough to need several pages; the first test asserts more than
// one page before it counts them.
ReportDocument threePageDocument()
{
    ReportDocument document;
    document.header.clientName = QStringLiteral("CÂMARA MUNICIPAL");
    document.header.title = QStringLiteral("TESTE");
    document.columns = {ReportColumn{QStringLiteral("Nº"), 1, Qt::AlignLeft, false},
                        ReportColumn{QStringLiteral("Valor"), 1, Qt::AlignRight, true}};
    for (int i = 0; i < 200; ++i) {
        ReportCell number;
        number.text = QString::number(i);
        document.rows.append(ReportRow{QString(), {ReportLine{{number, ReportCell::money(i)}}}});
    }
    return document;
}
} // namespace

TEST(ReportPdfTest, WritesOnePdfPagePerLaidOutPage)
{
    const FontTextMeasure measure;
    // Checks that the font measure really measures: wider glyphs come out wider, and a bigger size
    // gives a taller line.
    EXPECT_GT(measure.width(QStringLiteral("MMMM"), 8, false),
              measure.width(QStringLiteral("iiii"), 8, false));
    EXPECT_GT(measure.lineHeight(10), measure.lineHeight(8));

    const PagedReport report = ReportLayouter(measure).layout(threePageDocument());
    ASSERT_GT(report.pageCount(), 1);
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("relatorio.pdf"));
    ReportRenderer::writePdf(report, path, QStringLiteral("TESTE"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The lookahead skips /Pages, which is the page tree node. Latin-1 maps every byte to a
    // character, so binary streams cannot break the match.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(page), report.pageCount());
}

TEST(ReportPdfTest, UnwritableTargetRaisesAndLeavesNoFile)
{
    const FontTextMeasure measure;
    const PagedReport report = ReportLayouter(measure).layout(threePageDocument());
    test::TempDir dir;
    // The subfolder is never created, so the write must fail and leave nothing behind.
    const QString path = dir.filePath(QStringLiteral("sem-pasta/relatorio.pdf"));
    EXPECT_THROW(ReportRenderer::writePdf(report, path, QString()), ReportError);
    EXPECT_FALSE(QFile::exists(path));
}
