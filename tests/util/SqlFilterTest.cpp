/*
 * Checks the SQL text and bound values that FILTRO_LISTA and FILTRO_PESQUISA return, without any
 * database. Each condition pairs its text, which uses numbered named placeholders, with an ordered
 * list of placeholder and value pairs. Both builders must throw std::invalid_argument for a column
 * that is not a plain, optionally qualified name.
 */
#include "util/SqlFilter.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zolt::util;

using Values = QList<std::pair<QString, QVariant>>;

TEST(SqlFilter, ListMatchesTickedItemsAndNullForEmpty)
{
    // The empty entry becomes "IS NULL" and uses no placeholder number, so O'Brien gets :lista1
    // rather than :lista2.
    const auto condition = FILTRO_LISTA({QStringLiteral("A"), QString(), QStringLiteral("O'Brien")},
                                        QStringLiteral("T.TIPO"));
    EXPECT_EQ(condition.text,
              QStringLiteral("(T.TIPO = CAST(:lista0 AS VARCHAR(8000)) or T.TIPO IS NULL or "
                             "T.TIPO = CAST(:lista1 AS VARCHAR(8000)))"));
    EXPECT_EQ(condition.values, (Values{{QStringLiteral(":lista0"), QStringLiteral("A")},
                                        {QStringLiteral(":lista1"), QStringLiteral("O'Brien")}}));
    // An empty list gives an empty condition, so callers can skip it entirely.
    EXPECT_TRUE(FILTRO_LISTA({}, QStringLiteral("TIPO")).isEmpty());

    QStringList many;
    for (int i = 0; i < 20; ++i)
        many << QString::number(i);
    EXPECT_EQ(FILTRO_LISTA(many, QStringLiteral("TIPO"), QStringLiteral("tipo")).values.size(), 20);
}

TEST(SqlFilter, SearchTermsBecomePrefixThenContainsPatterns)
{
    // Terms are split on ';' and the first becomes a prefix pattern while later ones become
    // contains patterns; only ASCII letters are upper-cased, so "são" keeps its ã.
    const auto condition =
        FILTRO_PESQUISA(QStringLiteral("NOME"), QStringLiteral(" jo ; silva ;são x' OR 1=1 "));
    EXPECT_EQ(condition.text,
              QStringLiteral(" (Upper(NOME) like CAST(:pesquisa0 AS VARCHAR(8000))) AND "
                             " (Upper(NOME) like CAST(:pesquisa1 AS VARCHAR(8000))) AND "
                             " (Upper(NOME) like CAST(:pesquisa2 AS VARCHAR(8000)))"));
    EXPECT_EQ(condition.values,
              (Values{{QStringLiteral(":pesquisa0"), QStringLiteral("JO%")},
                      {QStringLiteral(":pesquisa1"), QStringLiteral("%SILVA%")},
                      {QStringLiteral(":pesquisa2"), QStringLiteral("%SãO X' OR 1=1 %")}}));
    // A null search still yields one "%" pattern instead of an empty condition.
    EXPECT_EQ(FILTRO_PESQUISA(QStringLiteral("NOME"), QString()).values,
              (Values{{QStringLiteral(":pesquisa0"), QStringLiteral("%")}}));
}

TEST(SqlFilter, RefusesColumnsThatAreNotPlainNames)
{
    // An embedded parenthesis, an empty name, two dots or a comment marker are each refused, while
    // "T.TIPO" above shows one qualifier is allowed.
    for (const QString &column : {QStringLiteral("NOME) OR (1=1"), QStringLiteral(""),
                                  QStringLiteral("A.B.C"), QStringLiteral("NOME --")}) {
        EXPECT_THROW(FILTRO_LISTA({QStringLiteral("x")}, column), std::invalid_argument)
            << column.toStdString();
        EXPECT_THROW(FILTRO_PESQUISA(column, QStringLiteral("x")), std::invalid_argument)
            << column.toStdString();
    }
    // The placeholder name is checked too, even when the list is empty.
    EXPECT_THROW(FILTRO_LISTA({}, QStringLiteral("TIPO"), QStringLiteral("p;")),
                 std::invalid_argument);
}
