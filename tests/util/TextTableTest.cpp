/*
 * Checks TextTable's two renderings of rows of cells: blank-aligned lines, where each column is as
 * wide as its widest cell, and semicolon-separated CSV that quotes a cell only when it must.
 */
#include "util/TextTable.h"

#include <gtest/gtest.h>

using zolt::util::TextTable;

// Columns take the widest cell of any row, header included; the last column is never padded,
// and a short row pads only the columns it has.
TEST(TextTableTest, AlignsColumnsToTheWidestCell)
{
    const QList<QStringList> rows{{QStringLiteral("TIPO"), QStringLiteral("NOME")},
                                  {QStringLiteral("RECEITA"), QStringLiteral("IPTU")},
                                  {QStringLiteral("X"), QString()},
                                  {QStringLiteral("Y")}};
    // "RECEITA" sets the first column at seven characters plus a two-blank gap, so "X" is padded
    // to nine; row "Y" has only its last column, which is never padded.
    EXPECT_EQ(TextTable::alignedLines(rows),
              (QStringList{QStringLiteral("TIPO     NOME"), QStringLiteral("RECEITA  IPTU"),
                           QStringLiteral("X        "), QStringLiteral("Y")}));
}

TEST(TextTableTest, QuotesOnlyTheCellsThatNeedIt)
{
    const struct
    {
        const char16_t *cell;
        const char16_t *written;
    } cases[] = {
        {u"simples", u"simples"},
        {u"", u""},
        {u"a;b", u"\"a;b\""},
        {u"diz \"sim\"", u"\"diz \"\"sim\"\"\""},
        {u"linha\nnova", u"\"linha\nnova\""},
        {u"retorno\r", u"\"retorno\r\""},
    };
    // A cell is quoted when it holds ';', '"', '\n' or '\r', and inner quotes are doubled.
    for (const auto &c : cases) {
        EXPECT_EQ(TextTable::csvCell(QString::fromUtf16(c.cell)), QString::fromUtf16(c.written))
            << QString::fromUtf16(c.cell).toStdString();
    }
    // Every row ends with '\n', so a row with one empty cell becomes an empty line.
    EXPECT_EQ(TextTable::csv({{QStringLiteral("A"), QStringLiteral("B;C")}, {QString()}}),
              QStringLiteral("A;\"B;C\"\n\n"));
}
