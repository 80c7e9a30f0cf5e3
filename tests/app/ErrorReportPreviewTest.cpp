/*
 * Tests the error report command on an error log saved to a folder. Eighty saved entries give a
 * preview of more than one page, and saving it as a PDF writes a file that starts with the PDF
 * signature, with no message shown. With no log in the folder, prepare returns null and shows a
 * single error message instead.
 */
#include "app/ErrorReportCommand.h"
#include "app/ReportPreviewDialog.h"
#include "sagres/ErrorLog.h"
#include "shell/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

using namespace zolt;

TEST(ErrorReportPreviewTest, PreviewsTheSavedLogAndSavesItsPdf)
{
    test::TempDir dir;
    sagres::ErrorLog log;
    // Eighty entries are enough for the report to run past one page, which the page-count check
    // below needs.
    for (int i = 0; i < 80; ++i)
        log.ESCREVE_ERRO(1, QStringLiteral("ORÇAMENTO"), QString::number(i),
                         QStringLiteral("CADASTRO NÃO ENCONTRADO"),
                         QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DA LDO"));
    log.save(dir.path());
    const report::ReportClient client{QStringLiteral("2014"), QStringLiteral("PREFEITURA"),
                                      QStringLiteral("Rua A"), QString()};
    shell::ScriptedPrompter prompter;
    auto preview = app::ErrorReportCommand::prepare(client, dir.path(), prompter, nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_GT(preview->pages().pageCount(), 1);
    preview->open();
    QApplication::processEvents();

    const QString pdf = dir.filePath(QStringLiteral("erros.pdf"));
    // The asker stands in for the save dialog, so savePdf writes to a known path without any user
    // input.
    preview->setPdfPathAsker([&](QWidget *) { return pdf; });
    EXPECT_TRUE(preview->savePdf());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    preview->close();
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST(ErrorReportPreviewTest, MissingLogIsExplainedInsteadOfPreviewed)
{
    test::TempDir dir;
    shell::ScriptedPrompter prompter;
    const auto preview =
        app::ErrorReportCommand::prepare(report::ReportClient{}, dir.path(), prompter, nullptr);
    EXPECT_EQ(preview, nullptr);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].icon, shell::MessageIcon::Error);
}
