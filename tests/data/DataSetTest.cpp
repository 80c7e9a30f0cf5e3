/*
 * Tests the DataSet's view, its change tracking and refusals, FieldValue's numeric conversion and
 * the XML packet round trip. Each check builds a fresh DataSet with fillList, applies a sort,
 * filter, locate or edit, and reads the result back as the list of ID values in view order through
 * ids(). Table-driven tests print the case name on failure, so one failing case does not hide the
 * others.
 */
#include "data/DataSet.h"
#include "data/DataSetError.h"
#include "data/DataSetPacket.h"
#include "data/FieldValue.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace zolt::data;

namespace {

// Only name and size are set, so the type stays at DataField's default. The tests rely on that
// default holding text of at most size characters: CODIGO, at size 8, refuses 9 characters.
DataField text(const QString &name, int size)
{
    DataField field;
    field.name = name;
    field.size = size;
    return field;
}

// For Numeric, size counts all digits and scale counts the decimal ones. With 15 and 2, 13 integer
// digits fit: 9999999999999.99 is accepted, but 9999999999999.999 rounds up to 14 integer digits
// and is refused.
DataField typed(const QString &name, FieldType type, int size = 0, int scale = 0)
{
    DataField field;
    field.name = name;
    field.type = type;
    field.size = size;
    field.scale = scale;
    return field;
}

// A small list like the court's code lists: code, name, amount, date.
void fillList(DataSet &ds)
{
    // Each row given to loadRows lists its values by position in this field order. VALOR arrives
    // as text and is converted by the field's type.
    ds.setFields({typed(QStringLiteral("ID"), FieldType::Integer),
                  text(QStringLiteral("CODIGO"), 8), text(QStringLiteral("NOME"), 30),
                  typed(QStringLiteral("VALOR"), FieldType::Numeric, 15, 2),
                  typed(QStringLiteral("DATA"), FieldType::Date)});
    // The rows are built to make ties and case visible. IDs 1 and 4 share CODIGO, VALOR and DATA.
    // The NOME values differ only in case or accent. Only ID 2 has a null date.
    ds.loadRows({
        {1, QStringLiteral("1112"), QStringLiteral("água"), QStringLiteral("10.00"),
         QDate(2016, 1, 5)},
        {2, QStringLiteral("1111"), QStringLiteral("Banco"), QStringLiteral("9.50"), QVariant()},
        {3, QStringLiteral("9510"), QStringLiteral("ÁGUA"), QStringLiteral("-2.00"),
         QDate(2015, 12, 31)},
        {4, QStringLiteral("1112"), QStringLiteral("banco"), QStringLiteral("10.00"),
         QDate(2016, 1, 5)},
    });
}

// rowCount and value(row, …) follow the current view, so a filtered or sorted DataSet yields only
// its visible IDs, in display order.
QList<int> ids(const DataSet &ds)
{
    QList<int> out;
    for (int row = 0; row < ds.rowCount(); ++row)
        out << ds.value(row, QStringLiteral("ID")).toInt();
    return out;
}

} // namespace

TEST(DataSetView, SortsStablyByOneOrMoreFields)
{
    struct Case
    {
        const char *name;
        QList<SortKey> keys;
        QList<int> expected;
    };
    // The second SortKey member set to true sorts descending, and the third ignores case. Worked
    // cases: VALOR -2.00 < 9.50 < 10.00 gives 3,2,1,4. By character code, 'B' < 'b' < 'Á' < 'á'
    // gives 2,4,3,1. Ignoring case still keeps accented letters after plain ones. CODIGO 1111,
    // then 1112 (IDs 4 before 1 by descending ID), then 9510 gives 2,4,1,3.
    const Case cases[] = {
        {"numeric ascending (not as text: 9.50 < 10.00)",
         {{QStringLiteral("VALOR")}},
         {3, 2, 1, 4}},
        {"numeric descending keeps load order of ties",
         {{QStringLiteral("VALOR"), true}},
         {1, 4, 2, 3}},
        {"text by character code: upper case first", {{QStringLiteral("NOME")}}, {2, 4, 3, 1}},
        {"text ignoring case keeps load order of ties",
         {{QStringLiteral("NOME"), false, true}},
         {2, 4, 1, 3}},
        {"two fields, second descending",
         {{QStringLiteral("CODIGO")}, {QStringLiteral("ID"), true}},
         {2, 4, 1, 3}},
        {"null date first", {{QStringLiteral("DATA")}}, {2, 3, 1, 4}},
        {"no keys: load order", {}, {1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        // A new DataSet per case, so no sort from a previous case carries over.
        DataSet ds;
        fillList(ds);
        ds.setSort(c.keys);
        EXPECT_EQ(ids(ds), c.expected) << c.name;
    }
}

TEST(DataSetView, FiltersByConditionsAndPredicate)
{
    struct Case
    {
        const char *name;
        QList<FilterCondition> conditions;
        DataSet::Predicate predicate;
        QList<int> expected;
    };
    // Conditions compare by the field's type: "9,5" with a comma equals 9.50. A null value matches
    // only the null date of ID 2. With a predicate as well, a row must pass both: CODIGO 1112
    // keeps IDs 1 and 4, and ID > 1 leaves 4.
    const Case cases[] = {
        {"text equal", {{QStringLiteral("CODIGO"), QStringLiteral("1112")}}, {}, {1, 4}},
        {"numeric equal given as text with comma",
         {{QStringLiteral("VALOR"), QStringLiteral("9,5")}},
         {},
         {2}},
        {"starts with",
         {{QStringLiteral("CODIGO"), QStringLiteral("111"), Match::StartsWith}},
         {},
         {1, 2, 4}},
        {"contains ignoring case",
         {{QStringLiteral("NOME"), QStringLiteral("AN"), Match::Contains, true}},
         {},
         {2, 4}},
        {"null equals null", {{QStringLiteral("DATA"), QVariant()}}, {}, {2}},
        {"conditions and predicate together",
         {{QStringLiteral("CODIGO"), QStringLiteral("1112")}},
         [](const DataSet::Record &r) { return r.value(QStringLiteral("ID")).toInt() > 1; },
         {4}},
    };
    for (const Case &c : cases) {
        DataSet ds;
        fillList(ds);
        // An empty predicate ({}) applies the conditions alone.
        ds.setFilter(c.conditions, c.predicate);
        EXPECT_EQ(ids(ds), c.expected) << c.name;
        // Clearing must bring back all four rows, whatever the filter hid.
        ds.clearFilter();
        EXPECT_EQ(ds.rowCount(), 4) << c.name;
    }
}

TEST(DataSetView, LocatesByFieldValues)
{
    struct Case
    {
        const char *name;
        QVariantMap values;
        DataSet::LocateOptions options;
        int expectedId; // 0: not found
    };
    // Every given field must match. The "amount" case finds ID 1, which sits before the cursor
    // row, so the search starts at the top rather than at the cursor. A value that cannot convert
    // to the field's type yields not found, not an error.
    const Case cases[] = {
        {"integer given as text", {{QStringLiteral("ID"), QStringLiteral("3")}}, {}, 3},
        {"two fields",
         {{QStringLiteral("CODIGO"), QStringLiteral("1112")},
          {QStringLiteral("NOME"), QStringLiteral("banco")}},
         {},
         4},
        {"case matters by default", {{QStringLiteral("NOME"), QStringLiteral("BANCO")}}, {}, 0},
        {"case ignored",
         {{QStringLiteral("NOME"), QStringLiteral("BANCO")}},
         DataSet::CaseInsensitive,
         2},
        {"partial key", {{QStringLiteral("CODIGO"), QStringLiteral("95")}}, DataSet::PartialKey, 3},
        {"whole key without partial", {{QStringLiteral("CODIGO"), QStringLiteral("95")}}, {}, 0},
        {"amount", {{QStringLiteral("VALOR"), 10}}, {}, 1},
        {"value not of the field's kind matches nothing",
         {{QStringLiteral("ID"), QStringLiteral("x")}},
         {},
         0},
    };
    for (const Case &c : cases) {
        DataSet ds;
        fillList(ds);
        // The cursor is put on row 1 (ID 2) so a failed locate can be seen leaving it there and a
        // successful one moving it.
        ds.setCurrentRow(1);
        const int row = ds.locate(c.values, c.options);
        if (c.expectedId == 0) {
            EXPECT_EQ(row, -1) << c.name;
            EXPECT_EQ(ds.currentRow(), 1) << c.name << ": a failed locate keeps the cursor";
        } else {
            ASSERT_GE(row, 0) << c.name;
            EXPECT_EQ(ds.currentRow(), row) << c.name;
            // value without a row index reads the current row, which locate moved to the found
            // one.
            EXPECT_EQ(ds.value(QStringLiteral("ID")).toInt(), c.expectedId) << c.name;
        }
    }
}

TEST(DataSetView, UnknownFieldIsRefusedWithoutChangingTheView)
{
    DataSet ds;
    fillList(ds);
    // A valid descending sort is set first, so the final check proves that the refused calls below
    // changed nothing.
    ds.setSort({{QStringLiteral("ID"), true}});
    EXPECT_THROW(ds.setSort({{QStringLiteral("NADA")}}), DataSetError);
    // Unlike locate, a filter value that cannot convert to the integer field throws.
    EXPECT_THROW(ds.setFilter({{QStringLiteral("ID"), QStringLiteral("abc")}}), DataSetError);
    EXPECT_EQ(ids(ds), QList<int>({4, 3, 2, 1}));
}

TEST(DataSetChanges, TracksOriginalsAndCancelRestoresEverything)
{
    DataSet ds;
    fillList(ds);
    ds.setValue(0, QStringLiteral("NOME"), QStringLiteral("Rio"));
    // Removing view row 1 takes it out of the view at once. Appending adds at the end and returns
    // the new row's view index. Each affected row counts as one pending change: modified, deleted
    // and inserted make 3.
    ds.remove(1); // row ID 2
    const int added =
        ds.append({{QStringLiteral("ID"), 9}, {QStringLiteral("CODIGO"), QStringLiteral("7")}});
    EXPECT_EQ(ds.pendingChangeCount(), 3);
    EXPECT_EQ(ds.rowState(0), DataSet::RowState::Modified);
    EXPECT_EQ(ds.originalValue(0, QStringLiteral("NOME")).toString(), QStringLiteral("água"));
    EXPECT_EQ(ds.rowState(added), DataSet::RowState::Inserted);
    EXPECT_EQ(ids(ds), QList<int>({1, 3, 4, 9}));

    // Cancelling reverts the edit, drops the appended row and puts the removed row back in its
    // load position.
    ds.cancelUpdates();
    EXPECT_FALSE(ds.hasPendingChanges());
    EXPECT_EQ(ids(ds), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(ds.value(0, QStringLiteral("NOME")).toString(), QStringLiteral("água"));
}

TEST(DataSetChanges, RefusedValuesLeaveTheRowUntouched)
{
    DataSet ds;
    fillList(ds);
    struct Case
    {
        const char *field;
        QVariant value;
        QString message;
    };
    // Each refusal: CODIGO exceeds 8 characters. "12a" is not an integer. A 14-digit integer part
    // exceeds the 13 allowed by size 15 with scale 2. A dot as thousands separator is not read as
    // a number. 31 February is not a date.
    const Case cases[] = {
        {"CODIGO", QStringLiteral("123456789"),
         QStringLiteral("O campo CODIGO aceita no máximo 8 caracteres.")},
        {"ID", QStringLiteral("12a"), QStringLiteral("Valor inválido para o campo ID: \"12a\".")},
        {"VALOR", QStringLiteral("10000000000000"),
         QStringLiteral("O valor 10000000000000 não cabe no campo VALOR.")},
        {"VALOR", QStringLiteral("1.234,5"),
         QStringLiteral("Valor inválido para o campo VALOR: \"1.234,5\".")},
        {"DATA", QStringLiteral("31/02/2016"),
         QStringLiteral("Valor inválido para o campo DATA: \"31/02/2016\".")},
    };
    for (const Case &c : cases) {
        const QString field = QString::fromLatin1(c.field);
        // validate returns the same message that setValue throws, so a message can be shown
        // without attempting the write.
        EXPECT_EQ(ds.validate(0, ds.fieldIndex(field), c.value), c.message) << c.field;
        try {
            ds.setValue(0, field, c.value);
            ADD_FAILURE() << c.field << " accepted " << c.value.toString().toStdString();
        } catch (const DataSetError &error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
    // No refused value left a pending change on row 0.
    EXPECT_FALSE(ds.hasPendingChanges());
}

TEST(DataSetChanges, ReadOnlyAndCalculatedFieldsCannotBeSet)
{
    DataSet ds;
    // The calculated field is added before fillList's setFields, and the reads below show it is
    // still there afterwards.
    ds.addCalculatedField(
        typed(QStringLiteral("DOBRO"), FieldType::Numeric, 18, 2), [](const DataSet::Record &r) {
            return FieldValue::decimal(
                QString::number(2 * r.value(QStringLiteral("VALOR")).toString().toDouble()), 2, 0);
        });
    fillList(ds);
    ds.setReadOnly(QStringLiteral("NOME"));
    // Row 1 has VALOR 9.50, so DOBRO is 19, written with 2 decimals as "19.00".
    EXPECT_EQ(ds.value(1, QStringLiteral("DOBRO")).toString(), QStringLiteral("19.00"));
    EXPECT_THROW(ds.setValue(1, QStringLiteral("NOME"), QStringLiteral("x")), DataSetError);
    EXPECT_THROW(ds.setValue(1, QStringLiteral("DOBRO"), 1), DataSetError);
    // "0,25" is read as 0.25, and DOBRO follows on the next read: 0.5 becomes "0.50".
    ds.setValue(1, QStringLiteral("VALOR"), QStringLiteral("0,25"));
    EXPECT_EQ(ds.value(1, QStringLiteral("DOBRO")).toString(), QStringLiteral("0.50"));
}

TEST(FieldValue, NumericValuesAreExactDecimalText)
{
    const DataField amount = typed(QStringLiteral("V"), FieldType::Numeric, 15, 2);
    struct Case
    {
        QVariant in;
        QString out;
    };
    // 0.1 + 0.2 as a double is slightly above 0.3 and still gives "0.30". The text "1.005" is
    // rounded as exact decimal text, half away from zero, to 1.01. -0.001 rounds to 0.00 without a
    // sign.
    const Case cases[] = {
        {0.1 + 0.2, QStringLiteral("0.30")},
        {QStringLiteral("1.005"), QStringLiteral("1.01")}, // half away from zero
        {QStringLiteral("-1.005"), QStringLiteral("-1.01")},
        {QStringLiteral("-0.001"), QStringLiteral("0.00")}, // no negative zero
        {QStringLiteral("12,3"), QStringLiteral("12.30")},
        {1e-5, QStringLiteral("0.00")},
        {QStringLiteral("9999999999999.99"), QStringLiteral("9999999999999.99")},
        {QStringLiteral("9999999999999.999"), QString()}, // rounds to 14 integer digits
        {QStringLiteral(""), QString()},
    };
    for (const Case &c : cases) {
        QString got;
        try {
            got = FieldValue::convert(amount, c.in).toString();
        } catch (const DataSetError &) {
            // A refusal is recorded as an empty string, which is the expected value for the
            // refused inputs.
            got = QString();
        }
        EXPECT_EQ(got, c.out) << c.in.toString().toStdString();
    }
}

TEST(DataSetPacket, KeepsValuesExactlyThroughXml)
{
    DataSet source;
    fillList(source);
    // The source is sorted by descending ID, and the copy is compared row by row against that
    // view, so the copy must present rows in the same order.
    source.setSort({{QStringLiteral("ID"), true}});
    const auto xml = DataSetPacket::toPacket(source).toXml();
    DataSet copy;
    DataSetPacket::fromPacket(copy, zolt::util::DataPacket::parse(xml, QStringLiteral("teste")));
    ASSERT_EQ(copy.fieldCount(), source.fieldCount());
    EXPECT_EQ(copy.field(QStringLiteral("VALOR")).type, FieldType::Numeric);
    EXPECT_EQ(copy.field(QStringLiteral("VALOR")).scale, 2);
    EXPECT_EQ(copy.field(QStringLiteral("NOME")).size, 30);
    ASSERT_EQ(copy.rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        for (int f = 0; f < copy.fieldCount(); ++f)
            EXPECT_EQ(copy.value(row, f), source.value(row, f)) << row << "," << f;
    }
    // Rows loaded from a packet count as originals, not inserts.
    EXPECT_FALSE(copy.hasPendingChanges());
    EXPECT_THROW(copy.applyUpdates(), DataSetError); // not tied to a database
}
