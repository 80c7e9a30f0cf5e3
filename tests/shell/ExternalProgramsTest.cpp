/*
 * Tests ExternalPrograms, which starts a duplicate-records tool from the program folder and opens
 * a collector file. It reports through the prompter when a file is missing or the tool fails to
 * start. Launching is injected as two callbacks, one that starts a program and one that opens a
 * file. Most tests only record the launch requests, while one passes the real EXECUTA_PROGRAMA to
 * start an actual script.
 */
#include "shell/ExternalPrograms.h"
#include "shell/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

using namespace zolt;
using shell::ExternalPrograms;

namespace {
struct Launches
{
    QStringList started;
    QStringList opened;
};

// Both fake launchers record their argument and report success, so any box shown comes from the
// file checks and not from a failed launch.
ExternalPrograms programs(const ExternalPrograms::Settings &settings,
                          shell::ScriptedPrompter &prompter, Launches &launches)
{
    return ExternalPrograms(
        settings, prompter,
        [&launches](const QString &program) {
            launches.started << program;
            return true;
        },
        [&launches](const QString &file) {
            launches.opened << file;
            return true;
        });
}
} // namespace

TEST(ExternalPrograms, DuplicateToolStartsWhenPresentElseSaysWhereToGetIt)
{
    test::TempDir dir;
    ExternalPrograms::Settings settings;
    // The program folder is kept with a trailing separator, and the missing-file box appends it
    // unchanged after 'Salve em: '.
    settings.programFolder = dir.path() + QLatin1Char('/');
    settings.duplicateToolFile = QStringLiteral("Acerta.exe");
    settings.duplicateToolAddress = QStringLiteral("https://exemplo/acerta");
    shell::ScriptedPrompter prompter;
    Launches launches;

    programs(settings, prompter, launches).runDuplicateTool();
    EXPECT_TRUE(launches.started.isEmpty());
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text,
              QStringLiteral("O arquivo Necessário para Execução do Programa não foi Localizado\" "
                             "!\r\rArquivo: \"Acerta.exe\"\r\rFaça um Donwload do Arquivo em: "
                             "\"https://exemplo/acerta\"!\r\rSalve em: ") +
                  settings.programFolder);
    EXPECT_EQ(prompter.shown()[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(prompter.shown()[0].icon, shell::MessageIcon::Information);

    QFile tool(dir.filePath(QStringLiteral("Acerta.exe")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();
    programs(settings, prompter, launches).runDuplicateTool();
    // Once the file exists, the start callback receives the full path wrapped in double quotes.
    EXPECT_EQ(launches.started,
              QStringList{QLatin1Char('"') + dir.filePath(QStringLiteral("Acerta.exe")) +
                          QLatin1Char('"')});
}

// The tool really starts from a program folder with blanks in its name, and one that cannot
// start (here: not executable) is reported instead of silently doing nothing.
TEST(ExternalPrograms, DuplicateToolStartsFromAFolderWithBlanksOrSaysItFailed)
{
    test::TempDir dir;
    const QString folder = dir.filePath(QStringLiteral("Zolt Sistemas"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = folder + QStringLiteral("/rodou");
    QFile tool(folder + QStringLiteral("/Acerta.sh"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    // The script creates a marker file beside itself, which is the only evidence that it really
    // ran.
    tool.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/rodou\"\n");
    tool.close();

    ExternalPrograms::Settings settings;
    settings.programFolder = folder + QLatin1Char('/');
    settings.duplicateToolFile = QStringLiteral("Acerta.sh");
    shell::ScriptedPrompter prompter;
    const auto run = [&] {
        // The real launcher is used for starting, while opening files is stubbed.
        ExternalPrograms(settings, prompter, &ExternalPrograms::EXECUTA_PROGRAMA,
                         [](const QString &) { return true; })
            .runDuplicateTool();
    };

    // Without the execute bit the start fails, and a single failure box is expected instead of
    // silence.
    tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    run();
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text,
              QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !\r\r"
                             "               Favor Verificar !!!               "));
    EXPECT_EQ(prompter.shown()[0].title, QStringLiteral("Atenção"));

    prompter.clear();
    tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner);
    run();
    EXPECT_TRUE(prompter.shown().isEmpty())
        << prompter.texts().join(QLatin1Char('\n')).toStdString();
    // The marker may appear after runDuplicateTool returns, so the test polls every 20 ms for up
    // to 10 seconds.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(marker) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(marker)) << "the tool did not run";
}

TEST(ExternalPrograms, CollectorOpensInItsFolderOrNamesTheMissingFile)
{
    test::TempDir dir;
    ExternalPrograms::Settings settings;
    // A path the test expects to be absent, so the not-found box names it verbatim.
    settings.collectorPath = QStringLiteral("C:\\ValidadorSagres2015\\ValidadorSagres.bat");
    shell::ScriptedPrompter prompter;
    Launches launches;
    programs(settings, prompter, launches).openCollector();
    EXPECT_TRUE(launches.opened.isEmpty());
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text,
              QStringLiteral("O arquivo C:\\ValidadorSagres2015\\ValidadorSagres.bat não foi "
                             "encontrado! Verifique se o Coletor Sagres foi instalado corretamente "
                             "ou se o caminho do arquivo esta definido corretamente!"));
    // This box is titled in capitals, unlike the Atenção used for the duplicate tool.
    EXPECT_EQ(prompter.shown()[0].title, QStringLiteral("ATENÇÃO"));

    const QString bat = dir.filePath(QStringLiteral("Validador.bat"));
    QFile file(bat);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    settings.collectorPath = bat;
    // Captured before the call; the collector is opened from its own folder, and the working
    // folder must be the same afterwards.
    const QString before = QDir::currentPath();
    programs(settings, prompter, launches).openCollector();
    // The open callback gets the plain path without quotes, unlike the start callback.
    EXPECT_EQ(launches.opened, QStringList{bat});
    EXPECT_EQ(QDir::currentPath(), before) << "the current folder is put back";
}
