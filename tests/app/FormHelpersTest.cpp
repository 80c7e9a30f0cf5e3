/*
 * Tests two sets of form helpers. MODO_CONSULTA and MODO_EDICAO set each control of a form in an
 * MDI sub-window by its type, object name, button kind and tag. Editing also disables the main
 * window's menu items and command buttons. The sort test checks that sortOnHeaderClick sorts the
 * dataset on each header click and moves it to the first row. It also checks that ORDENA_GRADE
 * leaves a closed dataset alone.
 */
#include "app/FormMode.h"
#include "app/GridSort.h"
#include "data/DataSet.h"
#include "data/DataSetModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zolt;
using app::ButtonKind;

namespace {

// One row of the rules: a widget and whether it should be enabled in each of the two modes.
struct Expected
{
    QWidget *widget;
    bool browsing; // enabled after MODO_CONSULTA
    bool editing;  // enabled after MODO_EDICAO
};

// The object name is the button's text. The table below shows that its exact case matters,
// together with the kind and tag: "btnOK" as Plain is enabled only while editing, while "BTNOK" is
// enabled only while browsing.
QPushButton *addButton(QWidget *form, const QString &name, ButtonKind kind, int tag = 0)
{
    auto *button = new QPushButton(name, form);
    button->setObjectName(name);
    app::setButtonKind(button, kind);
    app::setTag(button, tag);
    form->layout()->addWidget(button);
    return button;
}

// The widget is parented to the form and added to its layout, so the form needs a layout first.
template <typename W> W *addWidget(QWidget *form)
{
    auto *widget = new W(form);
    form->layout()->addWidget(widget);
    return widget;
}

} // namespace

// A form inside the main window's MDI area: every kind of control follows its row of the rules,
// and the main window's menu items and command buttons are locked while the form edits.
TEST(FormHelpersTest, BrowsingAndEditingSetEveryControlAndLockTheMainWindow)
{
    QMainWindow mainWindow;
    auto *central = new QWidget(&mainWindow);
    auto *layout = new QVBoxLayout(central);
    auto *command = new QPushButton(QStringLiteral("Cadastros"), central);
    auto *area = new QMdiArea(central);
    layout->addWidget(command);
    layout->addWidget(area);
    mainWindow.setCentralWidget(central);
    auto *menu = new QMenu(&mainWindow);
    QAction *menuItem = menu->addAction(QStringLiteral("Relacionamentos"));

    // The form has no parent until addSubWindow takes it below. Its layout is set before the
    // helpers run, because they add to form->layout().
    auto *form = new QWidget;
    form->setLayout(new QVBoxLayout);
    auto *edit = addWidget<QLineEdit>(form);
    auto *date = addWidget<QDateEdit>(form);
    // A date edit with tag 99, disabled by hand, is expected to stay disabled in both modes.
    auto *keptDate = addWidget<QDateEdit>(form);
    app::setTag(keptDate, 99);
    keptDate->setEnabled(false);
    // The same button name can give different results by kind and tag. "btnImprimir" as Styled
    // with tag 3 stays enabled in both modes, but "btnCancel" with the same kind and tag is
    // enabled only while editing. The command button lies outside the form, in the main window,
    // and is enabled only while browsing.
    const QList<Expected> expected = {
        {edit, false, true},
        {date, false, true},
        {addWidget<QComboBox>(form), false, true},
        {addWidget<QCheckBox>(form), false, true},
        {addWidget<QTableView>(form), true, false},
        {addWidget<QToolButton>(form), false, true},
        {addButton(form, QStringLiteral("btnOK"), ButtonKind::Plain), false, true},
        {addButton(form, QStringLiteral("btncancel"), ButtonKind::Plain), false, true},
        {addButton(form, QStringLiteral("BTNOK"), ButtonKind::Plain), true, false},
        {addButton(form, QStringLiteral("btnNovo"), ButtonKind::Plain), true, false},
        {addButton(form, QStringLiteral("BtnCancel"), ButtonKind::Bitmap), false, true},
        {addButton(form, QStringLiteral("btnSair"), ButtonKind::Bitmap), true, false},
        {addButton(form, QStringLiteral("BtnOk"), ButtonKind::Styled), false, true},
        {addButton(form, QStringLiteral("BTAUX"), ButtonKind::Styled, 2), true, false},
        {addButton(form, QStringLiteral("btnAlterar"), ButtonKind::Styled), true, false},
        {addButton(form, QStringLiteral("btnExcluir"), ButtonKind::Styled, 2), false, true},
        {addButton(form, QStringLiteral("btnGravar"), ButtonKind::Styled, 66), false, true},
        {addButton(form, QStringLiteral("btnImprimir"), ButtonKind::Styled, 3), true, true},
        {addButton(form, QStringLiteral("btnCancel"), ButtonKind::Styled, 3), false, true},
        {command, true, false},
    };
    area->addSubWindow(form)->show();
    mainWindow.show();

    // Going back to browsing after editing checks that each state is restored, not just set once
    // from the start.
    for (const bool editing : {false, true, false}) {
        SCOPED_TRACE(editing ? "editing" : "browsing");
        editing ? app::MODO_EDICAO(form) : app::MODO_CONSULTA(form);
        for (const Expected &e : expected)
            EXPECT_EQ(e.widget->isEnabled(), editing ? e.editing : e.browsing)
                << e.widget->metaObject()->className() << " "
                << e.widget->objectName().toStdString();
        EXPECT_EQ(menuItem->isEnabled(), !editing);
        EXPECT_FALSE(keptDate->isEnabled());
        // The base colour is grey 232 while browsing and the application's own base colour while
        // editing. The date edit must match the line edit.
        const QColor base = edit->palette().color(QPalette::Base);
        EXPECT_EQ(base,
                  editing ? QApplication::palette().color(QPalette::Base) : QColor(232, 232, 232));
        EXPECT_EQ(date->palette().color(QPalette::Base), base);
    }
}

TEST(FormHelpersTest, HeaderClicksSortAscendingThenDescendingAndGoToTheFirstRow)
{
    data::DataSet dataSet;
    data::DataField code;
    code.name = QStringLiteral("CODIGO");
    code.type = data::FieldType::Integer;
    data::DataField name;
    name.name = QStringLiteral("NOME");
    // Rows by CODIGO: 2 BETO, 3 ANA, 1 CAIO. NOME ascending orders them ANA, BETO, CAIO, so the
    // codes read "3,2,1".
    dataSet.setFields({code, name});
    dataSet.loadRows(
        {{2, QStringLiteral("BETO")}, {3, QStringLiteral("ANA")}, {1, QStringLiteral("CAIO")}});
    data::DataSetModel model(&dataSet);
    QTableView view;
    view.setModel(&model);
    app::sortOnHeaderClick(&view);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // The click lands 5 pixels inside the section's left edge on the header viewport, so it hits
    // that section and not a neighbour.
    const auto click = [&view](int section) {
        QHeaderView *header = view.horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, 5));
    };
    // Reads the field down the dataset in its current row order and joins the values with commas.
    const auto column = [&dataSet](const QString &field) {
        QStringList values;
        for (int row = 0; row < dataSet.rowCount(); ++row)
            values << dataSet.value(row, field).toString();
        return values.join(QLatin1Char(','));
    };

    const struct
    {
        int section;
        const char *codes; // the CODIGO column after the click
    } clicks[] = {
        {1, "3,2,1"}, // by NOME ascending
        {1, "1,2,3"}, // the same column again: descending
        {1, "3,2,1"}, // and back
        {0, "1,2,3"}, // another column starts ascending
        {0, "3,2,1"},
    };
    for (const auto &c : clicks) {
        // Moving to the last row before each click makes the currentRow check prove that sorting
        // goes back to row 0.
        dataSet.last();
        click(c.section);
        EXPECT_EQ(column(QStringLiteral("CODIGO")), QString::fromLatin1(c.codes));
        EXPECT_EQ(dataSet.currentRow(), 0);
    }
    // The last two clicks were on column 0, so the header's indicator ends up descending.
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // A closed dataset is left alone.
    dataSet.close();
    // Sorting the model of a closed dataset must not throw.
    EXPECT_NO_THROW(app::ORDENA_GRADE(&model, 0));
}
