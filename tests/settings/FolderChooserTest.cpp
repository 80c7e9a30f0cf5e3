/*
 * Tests FolderChooser, which holds a current selection set by select(), reports it through
 * statusPath(), and creates, deletes or commits folders relative to it. Refusals are reported
 * through the prompter, so each step clears it first and then checks that only the expected
 * message was shown. The cases cover trailing-separator normalisation, folder-name validation,
 * deleting only empty existing folders, and committing a choice that leave() later clears.
 */
#include "settings/FolderChooser.h"
#include "shell/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::settings;

namespace {
const QString kInvalid = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");
}

TEST(FolderChooserTest, StatusPathEndsInExactlyOneSeparator)
{
    // Inputs that already end in a separator, in either style, come back unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\", "C:\\"},
        {"C:\\Dados\\", "C:\\Dados\\"},
        {"/srv/dados/", "/srv/dados/"},
    };
    for (const auto &[given, expected] : cases)
        EXPECT_EQ(FolderChooser::withTrailingSeparator(QString::fromUtf8(given)),
                  QString::fromUtf8(expected));
    // Without a trailing separator, the native one is appended.
    EXPECT_EQ(FolderChooser::withTrailingSeparator(QStringLiteral("pasta")),
              QStringLiteral("pasta") + QDir::separator());

    shell::ScriptedPrompter prompter;
    FolderChooser chooser(prompter);
    chooser.select(QDir::rootPath());
    // The root already ends in a separator, so none is doubled.
    EXPECT_EQ(chooser.statusPath(), QDir::toNativeSeparators(QDir::rootPath()));
}

TEST(FolderChooserTest, NewFolderIsCreatedUnderTheSelectionOnly)
{
    test::TempDir dir;
    shell::ScriptedPrompter prompter;
    FolderChooser chooser(prompter);
    chooser.select(dir.path());
    // The returned path uses native separators, hence the conversion before comparing.
    const QString made = chooser.newFolder(QStringLiteral("Nova Pasta"));
    EXPECT_EQ(QDir::fromNativeSeparators(made), dir.filePath(QStringLiteral("Nova Pasta")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Nova Pasta"))).isDir());
    EXPECT_TRUE(prompter.shown().isEmpty());

    // A duplicate name, any name containing "..", and a backslash are each refused with an empty
    // result and the paired message.
    const std::pair<const char *, const char *> refused[] = {
        {"Nova Pasta", "Diretório Já Existe!"},
        {"../fora", "Nome de Pasta Inválido!"},
        {"..", "Nome de Pasta Inválido!"},
        {"a\\b", "Nome de Pasta Inválido!"},
    };
    for (const auto &[name, message] : refused) {
        prompter.clear();
        EXPECT_TRUE(chooser.newFolder(QString::fromUtf8(name)).isEmpty()) << name;
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(message)}) << name;
    }
    // The "../fora" attempt must not have created anything in the parent directory.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(dir.path()).dir().filePath(QStringLiteral("fora"))));
    prompter.clear();
    // A whitespace-only name counts as a cancelled input: empty result and no message.
    EXPECT_TRUE(chooser.newFolder(QStringLiteral("  ")).isEmpty()); // input box cancelled
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST(FolderChooserTest, DeleteRemovesOnlyAnEmptyExistingFolder)
{
    test::TempDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("cheia/sub"));
    QDir(dir.path()).mkpath(QStringLiteral("vazia"));
    shell::ScriptedPrompter prompter;
    FolderChooser chooser(prompter);

    chooser.select(dir.filePath(QStringLiteral("vazia")));
    EXPECT_TRUE(chooser.deleteFolder());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("vazia"))));
    // After deleting the selection, the status moves to its parent with a trailing separator.
    EXPECT_EQ(QDir::fromNativeSeparators(chooser.statusPath()), dir.path() + QLatin1Char('/'));

    chooser.select(dir.filePath(QStringLiteral("cheia")));
    // A non-empty folder is refused with one message, whose text is not checked.
    EXPECT_FALSE(chooser.deleteFolder());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("cheia/sub"))));
    ASSERT_EQ(prompter.shown().size(), 1);

    prompter.clear();
    chooser.select(dir.filePath(QStringLiteral("nao-existe")));
    EXPECT_FALSE(chooser.deleteFolder());
    EXPECT_EQ(prompter.texts(), QStringList{kInvalid});
}

TEST(FolderChooserTest, ChoiceIsTakenOnlyForAnExistingFolder)
{
    test::TempDir dir;
    shell::ScriptedPrompter prompter;
    FolderChooser chooser(prompter);
    chooser.select(dir.filePath(QStringLiteral("nao-existe")));
    // A missing folder is not taken, so DiretorioSelecionado stays empty.
    EXPECT_FALSE(chooser.choose());
    EXPECT_EQ(chooser.DiretorioSelecionado(), QString());
    EXPECT_EQ(prompter.texts(), QStringList{kInvalid});

    chooser.select(dir.path());
    EXPECT_TRUE(chooser.choose());
    EXPECT_EQ(chooser.DiretorioSelecionado(), chooser.statusPath());
    // leave discards the committed choice.
    chooser.leave();
    EXPECT_EQ(chooser.DiretorioSelecionado(), QString());
}
