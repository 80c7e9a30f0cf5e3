/*
 * Tests DataSetModel, the Qt item model over a DataSet, using fields and rows set up in memory
 * with no database. The column list maps each field to a heading and, for flag fields, to the
 * values stored when checked and unchecked. The tests check model consistency under every kind of
 * change, which cells signal dataChanged, validation messages named by heading, checkbox mapping,
 * and the header fallback order.
 */
#include "data/DataSetModel.h"
#include "data/DataSet.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zolt::data;

namespace {

// Builds a field with only a name, type and size; a size of 0 means no length is given.
DataField field(const QString &name, FieldType type, int size = 0)
{
    DataField f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

// Revenue rows: export flag "S"/"N", court code, a 1/0 flag, a read-only name and a calculated
// label built from the code.
void fill(DataSet &ds)
{
    // ROTULO is computed from COD_TCE, so an edit to the code also changes the label.
    ds.addCalculatedField(
        field(QStringLiteral("ROTULO"), FieldType::Text), [](const DataSet::Record &r) {
            return QVariant(QStringLiteral("TCE ") + r.value(QStringLiteral("COD_TCE")).toString());
        });
    ds.setFields({field(QStringLiteral("EXP_TCE"), FieldType::Text, 1),
                  field(QStringLiteral("COD_TCE"), FieldType::Text, 18),
                  field(QStringLiteral("ATIVO"), FieldType::Integer),
                  field(QStringLiteral("NOMRE"), FieldType::Text, 60)});
    ds.setReadOnly(QStringLiteral("NOMRE"));
    // The second row has a null COD_TCE and the flags "N" and 0.
    ds.loadRows({{QStringLiteral("S"), QStringLiteral("11120000"), 1, QStringLiteral("IPTU")},
                 {QStringLiteral("N"), QVariant(), 0, QStringLiteral("ISS")}});
}

// The last two values of a column, when given, make it a checkbox that stores them: EXP_TCE
// "S"/"N" and ATIVO 1/0.
QList<DataSetModel::Column> columns()
{
    return {{QStringLiteral("EXP_TCE"), QStringLiteral("TCE"), true, QStringLiteral("S"),
             QStringLiteral("N")},
            {QStringLiteral("COD_TCE"), QStringLiteral("PLANO TCE [F2]"), true, {}, {}},
            {QStringLiteral("ATIVO"), {}, true, 1, 0},
            {QStringLiteral("NOMRE"), QStringLiteral("NOME RECEITA"), true, {}, {}},
            {QStringLiteral("ROTULO"), {}, true, {}, {}}};
}

} // namespace

TEST(DataSetModel, PassesTheModelTesterThroughEveryKindOfChange)
{
    DataSet ds;
    DataSetModel model(&ds);
    // The tester is attached before any data is loaded, so every reset, insert and removal is
    // checked as it happens.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    fill(ds);
    model.setColumns(columns());
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 5);
    ASSERT_TRUE(model.setData(model.index(1, 1), QStringLiteral("17100000")));
    ds.append({{QStringLiteral("EXP_TCE"), QStringLiteral("S")}});
    EXPECT_EQ(model.rowCount(), 3);
    ds.setSort({{QStringLiteral("COD_TCE"), true}});
    // Keeps the rows with "S": IPTU and the appended row, so two remain.
    ds.setFilter({{QStringLiteral("EXP_TCE"), QStringLiteral("S")}});
    EXPECT_EQ(model.rowCount(), 2);
    // Removes row 0 of the filtered view, not of the loaded order.
    ds.remove(0);
    EXPECT_EQ(model.rowCount(), 1);
    ds.cancelUpdates();
    ds.close();
    // After cancel and close, the model reports no rows.
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(DataSetModel, SetDataValidatesAndSignalsExactlyTheChangedCells)
{
    DataSet ds;
    fill(ds);
    DataSetModel model(&ds);
    model.setColumns(columns());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy refused(&model, &DataSetModel::validationFailed);

    // Row 1 is ISS, so this edit changes its code and its label.
    ASSERT_TRUE(model.setData(model.index(1, 1), QStringLiteral("17100000")));
    // The edited cell and the calculated label of the same row, nothing else.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, 1));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1, 1));
    EXPECT_EQ(changed[1][0].toModelIndex(), model.index(1, 4));
    EXPECT_EQ(model.data(model.index(1, 4)).toString(), QStringLiteral("TCE 17100000"));

    changed.clear();
    // Nineteen characters exceed the field size of 18, so the edit is refused.
    EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("1234567890123456789")));
    // Named by its heading, as the user sees it.
    EXPECT_EQ(model.lastError(),
              QStringLiteral("O campo PLANO TCE [F2] aceita no máximo 18 caracteres."));
    EXPECT_EQ(refused.size(), 1);
    // NOMRE is read-only in the DataSet, so it is refused without a dataChanged signal.
    EXPECT_FALSE(model.setData(model.index(0, 3), QStringLiteral("X"))); // read-only column
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(ds.value(1, QStringLiteral("COD_TCE")).toString(), QStringLiteral("17100000"));
    // Both the read-only column and the calculated column lose the editable flag.
    EXPECT_FALSE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 4)) & Qt::ItemIsEditable);
}

TEST(DataSetModel, CheckBoxColumnsMapToTheStoredValues)
{
    DataSet ds;
    fill(ds);
    DataSetModel model(&ds);
    model.setColumns(columns());
    struct Case
    {
        int column;
        int row;
        Qt::CheckState before;
        QVariant storedAfterToggle;
    };
    // Toggling writes the opposite stored value. Row 0 starts checked ("S" and 1) and row 1
    // unchecked ("N" and 0).
    const Case cases[] = {
        {0, 0, Qt::Checked, QStringLiteral("N")},
        {0, 1, Qt::Unchecked, QStringLiteral("S")},
        {2, 0, Qt::Checked, 0},
        {2, 1, Qt::Unchecked, 1},
    };
    for (const Case &c : cases) {
        const QModelIndex cell = model.index(c.row, c.column);
        EXPECT_TRUE(model.flags(cell) & Qt::ItemIsUserCheckable);
        EXPECT_EQ(model.data(cell, Qt::CheckStateRole).toInt(), int(c.before));
        // A checkbox column shows no text for its stored value.
        EXPECT_FALSE(model.data(cell, Qt::DisplayRole).isValid()); // no "S"/"N" text
        const Qt::CheckState toggled = c.before == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        ASSERT_TRUE(model.setData(cell, toggled, Qt::CheckStateRole));
        EXPECT_EQ(ds.value(c.row, model.fieldOf(c.column)), c.storedAfterToggle);
        EXPECT_EQ(model.data(cell, Qt::CheckStateRole).toInt(), int(toggled));
    }
    // Marking every row from the program reaches the view too.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Setting a value that is already there emits no signal, so after the toggles only row 0, then
    // "N", signals.
    for (int row = 0; row < ds.rowCount(); ++row)
        ds.setValue(row, QStringLiteral("EXP_TCE"), QStringLiteral("S"));
    EXPECT_EQ(changed.size(), 1); // only row 0 was "N" after the toggles
}

TEST(DataSetModel, HeadersUseColumnCaptionsThenFieldCaptions)
{
    DataSet ds;
    fill(ds);
    // ROTULO has no column heading, so the DataSet caption is used. ATIVO has neither a heading
    // nor a caption and falls back to its field name.
    ds.setCaption(QStringLiteral("ROTULO"), QStringLiteral("RÓTULO"));
    DataSetModel model(&ds);
    model.setColumns(columns());
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({QStringLiteral("TCE"), QStringLiteral("PLANO TCE [F2]"),
                                    QStringLiteral("ATIVO"), QStringLiteral("NOME RECEITA"),
                                    QStringLiteral("RÓTULO")}));
}
