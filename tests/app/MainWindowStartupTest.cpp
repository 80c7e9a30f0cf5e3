#include "DemoWorkspaceSuite.h"
#include "app/StartupSequence.h"
#include "app/TFrmPrincipalPI2014.h"
#include "data/FirebirdConnection.h"
#include "data/Tdm.h"
#include "shell/MainWindowTexts.h"
#include "shell/ScriptedPrompter.h"
#include "util/ProgramVersion.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>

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
    EXPECT_EQ(window->statusText(0), QStringLiteral("2016"));
    EXPECT_TRUE(window->statusText(1).endsWith(QStringLiteral("DE SÃO JOÃO DO PIAUÍ")))
        << window->statusText(1).toStdString();
    EXPECT_EQ(window->statusText(2), QStringLiteral("Versão : ") + util::programVersion());
    EXPECT_EQ(window->statusText(3), QStringLiteral("Usuário: maria"));
    EXPECT_EQ(startup.dataModule()->workingYear(), QStringLiteral("2016"));
    EXPECT_TRUE(prompter.shown().isEmpty())
        << prompter.texts().join(QLatin1Char('\n')).toStdString();

    // Every command of the table is on the bar or in a menu.
    for (const auto &command : shell::MainCommand::table()) {
        const bool onBar = window->commandButton(command.id) != nullptr;
        const bool inMenu = window->relationshipMenu()->findChild<QAction *>(command.id) ||
                            window->utilityMenu()->findChild<QAction *>(command.id);
        EXPECT_TRUE(onBar || inMenu) << command.id.toStdString();
    }
}

TEST_F(MainWindowStartup, RefusesALaunchWithoutTheExactOk)
{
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
    ini.write(QStringLiteral("[ZOLT]\r\nAno=2015\r\nCaminho_Base_Dados=%1/\r\n")
                  .arg(workspace())
                  .toUtf8());
    ini.close();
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

TEST_F(MainWindowStartup, CommandWithoutItsWindowSaysSoAndSairEndsTheProgram)
{
    shell::ScriptedPrompter prompter;
    app::StartupSequence startup(nullptr, prompter);
    ASSERT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("ana")}),
              app::StartupSequence::Outcome::Running);
    app::TFrmPrincipalPI2014 *window = startup.mainWindow();
    window->runCommand(QStringLiteral("confereSaldo"));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].icon, shell::MessageIcon::Information);
    EXPECT_TRUE(prompter.shown()[0].text.contains(
        QStringLiteral("Verificando Saldo de Conta Contábil Mês a Mês")));
    EXPECT_EQ(window->activeChild(), nullptr);

    window->findChild<QPushButton *>(QStringLiteral("spSair"))->click();
    EXPECT_FALSE(window->isVisible());
}

TEST(MainWindowTexts, SidePanelsShareTheWidthBeyond1024)
{
    const std::pair<int, int> cases[] = {{800, 0}, {1024, 0}, {1025, 1}, {1281, 129}, {1920, 448}};
    for (const auto &[width, side] : cases)
        EXPECT_EQ(shell::MainWindowTexts::sidePanelWidth(width), side) << width;
}
