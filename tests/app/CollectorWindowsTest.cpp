/*
 * Tests two dialogs that need no database: the collector path window, which reads and writes an
 * ini setting in a temporary folder, and the folder chooser, which creates, selects and deletes
 * folders. File and name askers are swapped for lambdas so no native dialog opens, and a scripted
 * prompter collects the messages. Buttons are found by their exact caption.
 */
#include "app/TfrmCaminhoNotas.h"
#include "app/TfrmOpenDiretorio.h"
#include "shell/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zolt;

namespace {
// Takes the window by reference; returns the first button with exactly this caption, or nullptr.
QPushButton *button(QWidget &window, const QString &text)
{
    for (QPushButton *found : window.findChildren<QPushButton *>())
        if (found->text() == text)
            return found;
    return nullptr;
}
} // namespace

TEST(CollectorWindowsTest, CollectorPathWindowShowsBrowsesAndSaves)
{
    test::TempDir dir;
    // The setting lives in TCEPICOLETOR.ini under the temporary folder, with a fallback path
    // given.
    const settings::CollectorPathSetting setting(dir.path(), QStringLiteral("TCEPICOLETOR.ini"),
                                                 QStringLiteral("C:\\padrao.bat"));
    // A stored value is written first, so the box must show it instead of the fallback.
    setting.write(QStringLiteral("C:\\antigo\\ValidadorSagres.bat"));
    shell::ScriptedPrompter prompter;
    app::TfrmCaminhoNotas window(setting, prompter);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Coletor do SAGRES"));
    EXPECT_EQ(window.pathBox()->text(), QStringLiteral("C:\\antigo\\ValidadorSagres.bat"));

    const QString chosen = dir.filePath(QStringLiteral("ValidadorSagres.bat"));
    // The asker returns a fixed path; browse puts it in the box with native separators.
    window.setFileAsker([&](QWidget *, const QString &) { return chosen; });
    window.browse();
    EXPECT_EQ(window.pathBox()->text(), QDir::toNativeSeparators(chosen));
    ASSERT_NE(button(window, QStringLiteral("&Salvar")), nullptr);
    button(window, QStringLiteral("&Salvar"))->click();
    // Save writes the box text as it stands, so the setting holds the native form.
    EXPECT_EQ(setting.read(), QDir::toNativeSeparators(chosen));
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Parâmetro Salvo Com Sucesso!")});

    // An empty answer stands for a cancelled file dialog.
    window.setFileAsker([](QWidget *, const QString &) { return QString(); });
    window.browse(); // cancelled: the box keeps its text
    EXPECT_EQ(window.pathBox()->text(), QDir::toNativeSeparators(chosen));
}

TEST(CollectorWindowsTest, FolderChooserCreatesSelectsAndLeaves)
{
    test::TempDir dir;
    shell::ScriptedPrompter prompter;
    app::TfrmOpenDiretorio chooser(prompter, dir.path());
    chooser.show();
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Selecione o Diretório"));
    // The status line shows the current folder with a trailing separator.
    EXPECT_EQ(chooser.statusText(), QDir::toNativeSeparators(dir.path()) + QDir::separator());

    // Nova Pasta creates "Saida" under the current folder and moves the current folder into it.
    chooser.setNameAsker([](QWidget *) { return QStringLiteral("Saida"); });
    button(chooser, QStringLiteral("Nova Pasta"))->click();
    const QString made = dir.filePath(QStringLiteral("Saida"));
    EXPECT_TRUE(QFileInfo(made).isDir());
    EXPECT_EQ(chooser.statusText(), QDir::toNativeSeparators(made) + QDir::separator());

    button(chooser, QStringLiteral("Selecionar"))->click();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    // The selected folder is the status text, trailing separator included.
    EXPECT_EQ(chooser.DiretorioSelecionado(), chooser.statusText());

    app::TfrmOpenDiretorio leaving(prompter, made);
    leaving.show();
    button(leaving, QStringLiteral("Deletar Pasta"))->click();
    EXPECT_FALSE(QFileInfo::exists(made));
    button(leaving, QStringLiteral("Sair"))->click();
    // Leaving through Sair gives an empty selection.
    EXPECT_EQ(leaving.DiretorioSelecionado(), QString());
    // No step here, deletion included, showed any message.
    EXPECT_TRUE(prompter.shown().isEmpty());
}
