/*
 * Tests that start the program through StartupSequence on the suite's demo workspace, plus tests
 * of the main window's texts, banner and backdrops that need no startup. Each StartupSequence gets
 * a ScriptedPrompter, so every message that startup or a command shows can be read back through
 * shown() and texts(). The first launch argument must be exactly "ok" and the second names the
 * user. The ZOLT.INI in the folder named by ZOLT_HOME gives the year and the base folder. A bad
 * INI or a missing year database ends startup with a single message and no main window.
 */
#include "DemoWorkspaceSuite.h"
#include "app/BackdropWindow.h"
#include "app/StartupSequence.h"
#include "app/TFrmPrincipalPI2014.h"
#include "app/TfrmAnexosTCE.h"
#include "data/FirebirdConnection.h"
#include "data/Tdm.h"
#include "shell/MainWindowTexts.h"
#include "shell/ScriptedPrompter.h"
#include "util/ProgramVersion.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;

namespace {

// One demo workspace for the whole suite: creating it is the slow part.
using MainWindowStartup = test::DemoWorkspaceSuite;

} // namespace

TEST_F(MainWindowStartup, OpensOnTheDemoWithTheStatusPanels)
{
    shell::ScriptedPrompter prompter;
    app::StartupSequence startup(nullptr, prompter);
    ASSERT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("maria")}),
              app::StartupSequence::Outcome::Running)
        << prompter.texts().join(QLatin1Char('\n')).toStdString();
    app::TFrmPrincipalPI2014 *window = startup.mainWindow();
    ASSERT_NE(window, nullptr);
    // The status panels, in order, hold the working year, the entity's name, the version and the
    // user.
    EXPECT_EQ(window->statusText(0), QStringLiteral("2016"));
    EXPECT_TRUE(window->statusText(1).endsWith(QStringLiteral("DE SÃO JOÃO DO PIAUÍ")))
        << window->statusText(1).toStdString();
    EXPECT_EQ(window->statusText(2), QStringLiteral("Versão : ") + util::programVersion());
    EXPECT_EQ(window->statusText(3), QStringLiteral("Usuário: maria"));
    EXPECT_EQ(startup.dataModule()->workingYear(), QStringLiteral("2016"));
    EXPECT_EQ(window->windowTitle(), shell::MainWindowTexts::defaultCaption());
    // An empty list means startup neither asked nor warned anything.
    EXPECT_TRUE(prompter.shown().isEmpty())
        << prompter.texts().join(QLatin1Char('\n')).toStdString();

    // Every command of the table is on the bar or in a menu.
    for (const auto &command : shell::MainCommand::table()) {
        // A command counts as reachable if it has a bar button, or a QAction named by its id in
        // either of the two menus.
        const bool onBar = window->commandButton(command.id) != nullptr;
        const bool inMenu = window->relationshipMenu()->findChild<QAction *>(command.id) ||
                            window->utilityMenu()->findChild<QAction *>(command.id);
        EXPECT_TRUE(onBar || inMenu) << command.id.toStdString();
    }
}

TEST_F(MainWindowStartup, RefusesALaunchWithoutTheExactOk)
{
    // The check is case-sensitive and exact: "OK", no arguments at all, and "okay" are each
    // refused the same way.
    for (const QStringList &arguments : {QStringList{QStringLiteral("OK"), QStringLiteral("maria")},
                                         QStringList{}, QStringList{QStringLiteral("okay")}}) {
        shell::ScriptedPrompter prompter;
        app::StartupSequence startup(nullptr, prompter);
        EXPECT_EQ(startup.start(arguments), app::StartupSequence::Outcome::Refused);
        EXPECT_EQ(startup.mainWindow(), nullptr);
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown()[0].text,
                  QStringLiteral("Este programa só pode ser executado pelo Módulo Principal !"));
        EXPECT_EQ(prompter.shown()[0].title, QStringLiteral("Atenção"));
        EXPECT_EQ(prompter.shown()[0].icon, shell::MessageIcon::Error);
    }
}

TEST_F(MainWindowStartup, EndsWhenTheYearsDatabaseIsMissing)
{
    test::TempDir other;
    QFile ini(other.filePath(QStringLiteral("ZOLT.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The INI points at the demo workspace but asks for year 2015, which startup reports as a
    // missing year database.
    ini.write(QStringLiteral("[ZOLT]\r\nAno=2015\r\nCaminho_Base_Dados=%1/\r\n")
                  .arg(workspace())
                  .toUtf8());
    ini.close();
    // Startup is made to read the INI in the temporary folder, not the suite's own.
    qputenv("ZOLT_HOME", other.path().toLocal8Bit());

    shell::ScriptedPrompter prompter;
    app::StartupSequence startup(nullptr, prompter);
    EXPECT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("maria")}),
              app::StartupSequence::Outcome::DatabaseMissing);
    EXPECT_EQ(startup.mainWindow(), nullptr);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text, data::Tdm::suiteMissingText());
    EXPECT_EQ(prompter.shown()[0].title, QStringLiteral("Erro na Base de Dados"));
}

// A ZOLT.INI without a complete base folder never opens anything relative to the working
// directory: one message names the file and the key.
TEST_F(MainWindowStartup, EndsWhenTheBaseFolderIsNotComplete)
{
    // An empty base and the relative "dados/" both count as incomplete, because neither is a full
    // folder.
    for (const QString &base : {QString(), QStringLiteral("dados/")}) {
        SCOPED_TRACE(base.toStdString());
        test::TempDir other;
        QFile ini(other.filePath(QStringLiteral("ZOLT.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(
            QStringLiteral("[ZOLT]\r\nAno=2016\r\nCaminho_Base_Dados=%1\r\n").arg(base).toUtf8());
        ini.close();
        qputenv("ZOLT_HOME", other.path().toLocal8Bit());

        shell::ScriptedPrompter prompter;
        app::StartupSequence startup(nullptr, prompter);
        EXPECT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("maria")}),
                  app::StartupSequence::Outcome::DatabaseMissing);
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_TRUE(prompter.shown()[0].text.contains(QStringLiteral("ZOLT.INI")));
        EXPECT_TRUE(prompter.shown()[0].text.contains(QStringLiteral("Caminho_Base_Dados")));
        // A relative base would have made or opened "dados" in the working directory, so its
        // absence shows nothing was touched there.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("dados")));
    }
}

TEST_F(MainWindowStartup, AnnexCommandOpensItsWindowAndSairClosesItThenEndsTheProgram)
{
    shell::ScriptedPrompter prompter;
    app::StartupSequence startup(nullptr, prompter);
    ASSERT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("ana")}),
              app::StartupSequence::Outcome::Running);
    app::TFrmPrincipalPI2014 *window = startup.mainWindow();
    // The annex command opens its window as the active child without any message.
    window->runCommand(QStringLiteral("impressaoAnexos"));
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_NE(qobject_cast<app::TfrmAnexosTCE *>(window->activeChild()), nullptr);

    auto *sair = window->findChild<QPushButton *>(QStringLiteral("spSair"));
    sair->click(); // closes the open window first
    // Deleting the closed child is deferred, so deferred deletes are flushed before activeChild is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->activeChild(), nullptr);
    // With no child left, the same Sair button now closes the main window itself.
    sair->click();
    EXPECT_FALSE(window->isVisible());
}

TEST(MainWindowTexts, SidePanelsShareTheWidthBeyond1024)
{
    // Each side panel gets half the width beyond 1024, rounded up. For example, 1025 gives 0.5, so
    // 1; 1281 gives 257/2 = 128.5, so 129; 1920 gives 896/2 = 448.
    const std::pair<int, int> cases[] = {{800, 0}, {1024, 0}, {1025, 1}, {1281, 129}, {1920, 448}};
    for (const auto &[width, side] : cases)
        EXPECT_EQ(shell::MainWindowTexts::sidePanelWidth(width), side) << width;
}

// An installation updated from last year (its executable is still beside this one) shows when
// this program's file was updated; otherwise the default caption stays.
TEST(MainWindowTexts, CaptionNamesTheUpdateOnlyBesideLastYearsProgram)
{
    test::TempDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QFile program(dir.filePath(QStringLiteral("zolt-tcepi")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // This modification time is what the expected caption shows as "05/03/2016 14:07:09", day
    // first.
    ASSERT_TRUE(program.setFileTime(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)),
                                    QFileDevice::FileModificationTime));
    program.close();
    QFile previous(dir.filePath(QStringLiteral("zolt-tcepi-2015")));
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.close();

    const QString updated = QStringLiteral("ZOLT 8.0 - TCE-PI [SAGRES] - Atualizado dia 05/03/2016 "
                                           "14:07:09   Versão : 8.0.3.12");
    // Only "zolt-tcepi-2015" exists in the folder, so only it gives the updated caption. A name
    // not found there, or an empty one, keeps the default.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("zolt-tcepi-2015"), updated},
        {QStringLiteral("zolt-tcepi-2014"), shell::MainWindowTexts::defaultCaption()},
        {QString(), shell::MainWindowTexts::defaultCaption()},
    };
    for (const auto &[previousName, caption] : cases)
        EXPECT_EQ(shell::MainWindowTexts::caption(folder, previousName,
                                                  QStringLiteral("TCE-PI [SAGRES]"),
                                                  program.fileName(), QStringLiteral("8.0.3.12")),
                  caption)
            << previousName.toStdString();
}

TEST(MainWindow, BannerClickOpensTheMakersPageWhenOneIsSet)
{
    shell::ScriptedPrompter prompter;
    // The window is built directly, without startup, so no database is involved.
    app::TFrmPrincipalPI2014 window(prompter, {}, {});
    QList<QUrl> opened;
    const auto click = [&window] {
        auto *banner = window.findChild<QLabel *>(QStringLiteral("banner"));
        ASSERT_NE(banner, nullptr);
        // A left-button release inside the banner stands for the user's click.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(banner, &release);
    };
    // The recorder stands in for the opener: it keeps each URL and reports success.
    const auto record = [&opened](const QUrl &url) {
        opened << url;
        return true;
    };
    // With an empty link, a click opens nothing.
    window.setBannerLink(QString(), record);
    click();
    EXPECT_TRUE(opened.isEmpty());
    window.setBannerLink(QStringLiteral("https://www.exemplo.com.br"), record);
    click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.exemplo.com.br"))});
}

// A dialog opened from a dialog over a backdrop gets a backdrop of its own, up to five deep;
// the sixth is not shown and gets 0. Each level returns its own window's result.
TEST(MainWindow, BackdropsNestFiveDeep)
{
    QList<int> inUse;   // backdrops in use as each shown window sees them
    QList<int> results; // what each nested call returned, innermost first
    // Each level opens a dialog through showOver. Once that dialog is visible, its timer records
    // the backdrops in use, opens the next level, and then ends the dialog with its own depth as
    // the result.
    std::function<int(int)> level = [&](int depth) {
        QDialog dialog;
        auto *shown = new QTimer(&dialog);
        // The timer is parented to the dialog and stopped on its first visible tick, so each level
        // opens exactly one inner level.
        QObject::connect(shown, &QTimer::timeout, &dialog, [&, depth, shown] {
            if (!dialog.isVisible())
                return;
            shown->stop();
            inUse << app::BackdropWindow::slotsInUse();
            results << level(depth + 1);
            dialog.done(depth);
        });
        shown->start(10);
        // This returns the dialog's result. At the sixth level the dialog is never shown, so its
        // timer never fires, the recursion stops, and the call returns 0.
        return app::BackdropWindow::showOver(&dialog);
    };
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(inUse, (QList<int>{1, 2, 3, 4, 5}));
    // The innermost call returns first: level six gives 0, then levels five to two give their
    // depths. Level one's result is returned directly rather than recorded.
    EXPECT_EQ(results, (QList<int>{0, 5, 4, 3, 2}));
    // Once every level has returned, no backdrop slot is left in use.
    EXPECT_EQ(app::BackdropWindow::slotsInUse(), 0);
}
