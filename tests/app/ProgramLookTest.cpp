#include "app/CpfCursorGuard.h"
#include "app/GenerationStatusPanel.h"
#include "app/QtLanguage.h"
#include "sagres/ErrorLog.h"
#include "sagres/StatusList.h"
#include "util/ProgramVersion.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zolt;

// Qt's own dialogs speak Portuguese, with Brazilian formats.
TEST(ProgramLook, QtTextsInBrazilianPortuguese)
{
    ASSERT_TRUE(app::QtLanguage::install(*QCoreApplication::instance()))
        << "Qt's translations (qt6-translations-l10n) are not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
}

// The program's icon, not Qt's logo, and a version of four parts.
TEST(ProgramLook, IconAndFourPartVersion)
{
    const QIcon icon = app::QtLanguage::programIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
    const QStringList parts = util::programVersion().split('.');
    ASSERT_EQ(parts.size(), 4) << util::programVersion().toStdString();
    for (const QString &part : parts) {
        bool numeric = false;
        part.toInt(&numeric);
        EXPECT_TRUE(numeric) << part.toStdString();
    }
}

// A click right of the typed digits (or the focus coming back) puts the cursor on the first
// empty position, so the next digits are not lost.
TEST(ProgramLook, CpfCursorGoesToTheFirstEmptyPosition)
{
    QLineEdit edit;
    edit.setInputMask(QStringLiteral("999.999.999-99;_"));
    app::CpfCursorGuard::install(&edit);
    edit.resize(300, 30);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(&edit, QStringLiteral("111"));
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 5, edit.height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(edit.cursorPosition(), app::CpfCursorGuard::firstEmptyPosition(edit));
    EXPECT_EQ(edit.cursorPosition(), 4);
    QTest::keyClicks(&edit, QStringLiteral("44477735"));
    EXPECT_EQ(edit.text(), QStringLiteral("111.444.777-35"));
    // Clicking inside the digits still lets the user correct one.
    edit.setCursorPosition(1);
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(3, edit.height() / 2));
    QCoreApplication::processEvents();
    EXPECT_LT(edit.cursorPosition(), 4);
}

// The error panel keeps room for six rows, and a long solution is shown whole.
TEST(ProgramLook, ErrorPanelShowsSixRowsAndWholeSolutions)
{
    sagres::StatusList status;
    sagres::ErrorLog log;
    for (int i = 0; i < 8; ++i)
        log.ESCREVE_ERRO(1, QStringLiteral("UNIDADE"), QString::number(i), QStringLiteral("ERRO"),
                         QStringLiteral("CORRIJA O CADASTRO DA UNIDADE ORÇAMENTÁRIA NO MÓDULO "
                                        "DE CONTABILIDADE E GERE O ARQUIVO NOVAMENTE. ")
                             .repeated(i == 0 ? 6 : 1));
    app::GenerationStatusPanel panel(status, log);
    panel.resize(900, 700);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.refreshErrors();
    panel.showErrors(95); // a remembered split that leaves almost nothing below
    QCoreApplication::processEvents();
    QTableView *grid = panel.DBGridErro();
    const int row = grid->verticalHeader()->defaultSectionSize();
    EXPECT_GE(grid->height(), app::GenerationStatusPanel::minimumErrorRows * row);
    EXPECT_GT(grid->rowHeight(0), grid->rowHeight(1)); // the long solution wraps
}
