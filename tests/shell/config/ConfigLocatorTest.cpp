/*
 * Tests how ConfigLocator finds the program folder, the per-user folder and ZOLT.INI, and when a
 * per-user copy is made and then used. Each test runs inside a ConfigTestEnvironment, so
 * environment variables and files are set per case and restored afterwards. The program folder
 * comes from ZOLT_HOME, else the executable's folder. The per-user folder comes from APPDATA, else
 * XDG_DATA_HOME. Only a TERMINAL_SERVICES value of S, ignoring surrounding spaces, switches to the
 * per-user copy. That copy is made once and is then the file that path lookups read.
 */
#include "shell/config/ConfigLocator.h"
#include "ConfigTestEnvironment.h"
#include "shell/config/PathCodes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

using zolt::config::ConfigLocator;
using zolt::test::ConfigTestEnvironment;

TEST(ConfigLocator, ProgramFolderIsZoltHomeElseTheExecutablesFolder)
{
    ConfigTestEnvironment env;
    EXPECT_EQ(ConfigLocator::programFolder(), env.programFolder());
    // Given without the trailing "/", the locator still returns the folder with it.
    env.setEnv("ZOLT_HOME", env.programFolder().chopped(1)); // no trailing separator given
    EXPECT_EQ(ConfigLocator::programFolder(), env.programFolder());
    env.unsetEnv("ZOLT_HOME");
    // With ZOLT_HOME gone, the executable's folder is used, with "/" appended.
    EXPECT_EQ(ConfigLocator::programFolder(),
              QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TEST(ConfigLocator, PerUserFolderFollowsAppDataOrThePlatformDataFolder)
{
    ConfigTestEnvironment env;
    EXPECT_EQ(ConfigLocator::perUserFolder(), env.perUserFolder());
    // A Windows-style APPDATA (no "/") is joined with "\"; on this machine that reads as "/".
    env.setEnv("APPDATA", QStringLiteral(R"(C:\Users\ana\AppData\Roaming)"));
    EXPECT_EQ(ConfigLocator::perUserFolder(),
              QStringLiteral("C:/Users/ana/AppData/Roaming/Marovent/ZOLT_8/"));
    // APPDATA of spaces only counts as absent, so XDG_DATA_HOME is used instead.
    env.setEnv("APPDATA", QStringLiteral("   "));
    env.setEnv("XDG_DATA_HOME", env.dataFolder() + QStringLiteral("xdg"));
    EXPECT_EQ(ConfigLocator::perUserFolder(),
              env.dataFolder() + QStringLiteral("xdg/Marovent/ZOLT_8/"));
}

TEST(ConfigLocator, TerminalServicesSwitchesOnlyOnAnS)
{
    const struct
    {
        const char *value;
        bool perUser;
    } cases[] = {{"S", true},  {"  S  ", true}, {"s", false},
                 {"N", false}, {"SIM", false},  {"", false}};
    for (const auto &c : cases) {
        ConfigTestEnvironment env;
        env.writeZoltIni(
            QStringLiteral("[ZOLT]\nTERMINAL_SERVICES=%1\n").arg(QString::fromUtf8(c.value)));
        const auto location = ConfigLocator::locate(QStringLiteral("ZOLT.INI"));
        EXPECT_EQ(location.perUser, c.perUser) << c.value;
        EXPECT_EQ(location.folder, c.perUser ? env.perUserFolder() : env.programFolder())
            << c.value;
        // The per-user copy is created only in the cases that switch to it.
        EXPECT_EQ(QFileInfo::exists(env.perUserFolder() + QStringLiteral("ZOLT.INI")), c.perUser)
            << c.value;
    }
}

TEST(ConfigLocator, PerUserCopyIsMadeOnceAndThenUsed)
{
    ConfigTestEnvironment env;
    // The program folder's file is named in lowercase, yet it is still found and copied as
    // ZOLT.INI.
    env.writeZoltIni(QStringLiteral("[ZOLT]\nAno=2014\nTERMINAL_SERVICES=S\n"
                                    "Caminho_Base_Dados=C:\\ZOLT_8\\\n"),
                     QStringLiteral("zolt.ini"));

    EXPECT_EQ(zolt::config::LOCALIZA_INI(QStringLiteral("ZOLT.INI")), env.perUserFolder());
    // The copy is byte for byte the program folder's file, CRLF lines included.
    EXPECT_EQ(ConfigTestEnvironment::readFile(env.perUserFolder() + QStringLiteral("ZOLT.INI")),
              ConfigTestEnvironment::readFile(env.programFolder() + QStringLiteral("zolt.ini")));
    EXPECT_EQ(zolt::config::DEVOLVE_CAMINHO(QStringLiteral("B")),
              QStringLiteral("C:\\ZOLT_8\\ARQ2014\\"));

    // Later edits of the program folder's file no longer reach this user...
    env.writeZoltIni(QStringLiteral("[ZOLT]\nAno=2015\nTERMINAL_SERVICES=S\n"
                                    "Caminho_Base_Dados=C:\\ZOLT_8\\\n"),
                     QStringLiteral("zolt.ini"));
    EXPECT_EQ(zolt::config::DEVOLVE_CAMINHO(QStringLiteral("B")),
              QStringLiteral("C:\\ZOLT_8\\ARQ2014\\"));
    // ...while edits of the user's own copy do, at the very next call.
    ConfigTestEnvironment::writeFile(env.perUserFolder() + QStringLiteral("ZOLT.INI"),
                                     "[ZOLT]\r\nAno=2016\r\nCaminho_Base_Dados=C:\\ZOLT_8\\\r\n");
    // The copy's new Ano=2016 is read at once, giving ARQ2016.
    EXPECT_EQ(zolt::config::DEVOLVE_CAMINHO(QStringLiteral("B")),
              QStringLiteral("C:\\ZOLT_8\\ARQ2016\\"));
}

TEST(ConfigLocator, PerUserFolderThatCannotBeMadeFallsBackToTheProgramFolder)
{
    ConfigTestEnvironment env;
    env.writeZoltIni(QStringLiteral("[ZOLT]\nTERMINAL_SERVICES=S\n"));
    // APPDATA names a file, so no folder can be created beneath it.
    ConfigTestEnvironment::writeFile(env.appData(), "not a folder");
    // The locator falls back to the program folder, reporting perUser as false and the program
    // folder's file path.
    const auto location = ConfigLocator::locate(QStringLiteral("ZOLT.INI"));
    EXPECT_FALSE(location.perUser);
    EXPECT_EQ(location.folder, env.programFolder());
    EXPECT_EQ(location.filePath, env.programFolder() + QStringLiteral("ZOLT.INI"));
}
