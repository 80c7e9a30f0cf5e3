/*
 * Tests CollectorPathSetting, which keeps a saved path in an INI parameter file inside a given
 * directory and resolves a launch path that falls back to a default. The first case reads a file
 * whose name differs in case from the one passed to the constructor, saves a new value with a
 * success prompt, and checks the file is rewritten in place with its other sections intact. The
 * second checks that launchPath uses the saved value only while that file exists. The third checks
 * that a failed write produces an error prompt instead of the success message.
 */
#include "settings/CollectorPathSetting.h"
#include "shell/ScriptedPrompter.h"
#include "shell/config/IniFile.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::settings;

namespace {
const QString kDefault = QStringLiteral("C:\\ValidadorSagres2015\\ValidadorSagres.bat");

// ASSERT_TRUE in a void helper returns only from the helper, so a failed open skips the write but
// the calling test keeps running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

TEST(CollectorPathSettingTest, SavedPathReadsBackAndOtherKeysSurvive)
{
    test::TempDir dir;
    // An existing file named in another case, written by the suite in Windows-1252.
    writeFile(dir.filePath(QStringLiteral("tcepicoletor.INI")),
              "; comentario\r\n[OUTRA]\r\nChave=Jos\xe9\r\n[PATH]\r\nFILETESTE2015=antigo\r\n");
    const CollectorPathSetting setting(dir.path(), QStringLiteral("TCEPICOLETOR.ini"), kDefault);
    EXPECT_EQ(setting.read(), QStringLiteral("antigo"));

    const QString saved = QStringLiteral("D:\\Coletor Ação\\ValidadorSagres.bat");
    shell::ScriptedPrompter prompter;
    // save reports success through the prompter with exactly one message.
    EXPECT_TRUE(setting.save(saved, prompter));
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Parâmetro Salvo Com Sucesso!")});
    EXPECT_EQ(setting.read(), saved);
    // Saving must reuse the existing differently-cased file rather than create a second one under
    // the constructor's name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("tcepicoletor.INI")});
    const config::IniFile ini = config::IniFile::load(setting.filePath());
    // Lower-case section and key still find the entry, and the single 0xE9 byte written above must
    // read back as é.
    EXPECT_EQ(ini.value(QStringLiteral("outra"), QStringLiteral("chave")), QStringLiteral("José"));
}

TEST(CollectorPathSettingTest, LaunchFallsBackToTheDefaultUnlessTheSavedFileExists)
{
    test::TempDir dir;
    const CollectorPathSetting setting(dir.path(), QStringLiteral("TCEPICOLETOR.ini"), kDefault);
    // With no parameter file at all, read yields an empty string.
    EXPECT_EQ(setting.read(), QString());
    EXPECT_EQ(setting.launchPath(), kDefault); // no parameter file

    const QString batch = dir.filePath(QStringLiteral("ValidadorSagres.bat"));
    writeFile(batch, "@echo off\r\n");
    // write stores the path without any prompter, unlike save.
    setting.write(batch);
    EXPECT_EQ(setting.launchPath(), batch);

    QFile::remove(batch);
    // read still returns the stored path after the file is gone; only launchPath checks that the
    // file exists.
    EXPECT_EQ(setting.read(), batch);
    EXPECT_EQ(setting.launchPath(), kDefault); // the saved file was removed
}

TEST(CollectorPathSettingTest, UnwritableFileIsReportedNotAnnouncedAsSaved)
{
    test::TempDir dir;
    // The directory does not exist, so the parameter file cannot be written.
    const CollectorPathSetting setting(dir.filePath(QStringLiteral("nao-existe")),
                                       QStringLiteral("TCEPICOLETOR.ini"), kDefault);
    shell::ScriptedPrompter prompter;
    EXPECT_FALSE(setting.save(QStringLiteral("x.bat"), prompter));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_TRUE(prompter.shown()[0].text.startsWith(QStringLiteral("Não foi possível gravar")));
    EXPECT_EQ(prompter.shown()[0].icon, shell::MessageIcon::Error);
}
