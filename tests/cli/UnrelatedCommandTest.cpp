/*
 * Tests the command that lists revenues and expense categories without a court relationship. The
 * first test calls render directly on hand-built results. It checks CSV quoting, column alignment,
 * the count line, flattened line breaks, the all-clear line and the partial case. The second test
 * builds a temporary installation like the generate tests, adds one revenue without a court code
 * and runs the unrelated command end to end with --csv.
 */
#include "cli/UnrelatedCommand.h"
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/FirebirdConnection.h"
#include "sagres/GenerationFixture.h"
#include "shell/config/NativePath.h"
#include "shell/config/PathCodes.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zolt;
using relationships::UnrelatedCodes;

TEST(UnrelatedCommand, RendersAlignedTextAndQuotedCsv)
{
    UnrelatedCodes::Result result;
    // Fields follow the column order: type, entity, record or category, code, name, court code,
    // reason. The first name contains both the separator and quotes, to exercise quoting.
    result.items << UnrelatedCodes::Item{"RECEITA",
                                         "1",
                                         "12",
                                         "1112.08.00",
                                         "ITBI; \"INTER VIVOS\"",
                                         "",
                                         UnrelatedCodes::emptyReason()}
                 << UnrelatedCodes::Item{"CATEGORIA",
                                         "",
                                         "3.3.90.30.01",
                                         "30/01",
                                         "COMBUSTÍVEIS",
                                         "3.3.90.30.999",
                                         UnrelatedCodes::notFoundReason()};
    const QStringList csv =
        cli::UnrelatedCommand::render(result, true).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), 3);
    EXPECT_EQ(csv[0],
              QStringLiteral("TIPO;ENTIDADE;FICHA/CATEGORIA;CÓDIGO;NOME;CÓDIGO TCE;SITUAÇÃO"));
    // A field holding ; or a quote is wrapped in quotes, with inner quotes doubled. Empty fields
    // stay empty between separators.
    EXPECT_EQ(csv[1], QStringLiteral("RECEITA;1;12;1112.08.00;\"ITBI; \"\"INTER VIVOS\"\"\";;"
                                     "sem código do TCE"));
    EXPECT_EQ(csv[2], QStringLiteral("CATEGORIA;;3.3.90.30.01;30/01;COMBUSTÍVEIS;3.3.90.30.999;"
                                     "código não encontrado na tabela do TCE"));

    const QStringList text =
        cli::UnrelatedCommand::render(result, false).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The text form has a header line, two rows and the count line.
    ASSERT_EQ(text.size(), 4);
    // Every column starts at the same place on every line.
    const qsizetype nameColumn = text[0].indexOf(QStringLiteral("NOME"));
    EXPECT_EQ(text[1].indexOf(QStringLiteral("ITBI")), nameColumn);
    EXPECT_EQ(text[2].indexOf(QStringLiteral("COMBUSTÍVEIS")), nameColumn);
    EXPECT_EQ(text[3], QStringLiteral("2 pendência(s)."));
    // A line break inside a name keeps the row on one line.
    UnrelatedCodes::Result broken;
    // CR LF inside a name becomes a single space, so the output is a header, one row and the count
    // line: three newlines in all.
    broken.items << UnrelatedCodes::Item{
        "RECEITA", "1", "13", "1112.09.00", "TAXA\r\nDE LIXO", "", UnrelatedCodes::emptyReason()};
    EXPECT_TRUE(
        cli::UnrelatedCommand::render(broken, false).contains(QStringLiteral("TAXA DE LIXO")));
    EXPECT_EQ(cli::UnrelatedCommand::render(broken, false).count(QLatin1Char('\n')), 3);
    // An empty result prints only the all-clear line.
    EXPECT_EQ(cli::UnrelatedCommand::render({}, false),
              QStringLiteral("Nenhuma pendência de relacionamento.\n"));
    // A court table that could not be read: only the empty codes were judged, so no
    // all-clear.
    UnrelatedCodes::Result partial;
    partial.listProblems << QStringLiteral("tabela ilegível");
    EXPECT_FALSE(cli::UnrelatedCommand::render(partial, false)
                     .contains(QStringLiteral("Nenhuma pendência")));
}

TEST(UnrelatedCommand, ListsTheInstallationsUnrelatedRevenuesAndCategories)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    test::TempDir home;
    qputenv("ZOLT_HOME", home.path().toUtf8());
    QFile ini(home.filePath("ZOLT.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[ZOLT]\r\nAno=2014\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                  .arg(home.path())
                  .toUtf8());
    ini.close();
    QDir().mkpath(home.filePath("ARQ2014"));
    const auto location = data::DatabaseLocation::embedded(home.filePath("ARQ2014/ZOLT2014.FDB"));
    test::createGenerationSuite(location);
    test::writeCourtTables(config::nativePath(config::DEVOLVE_CAMINHO("TD")));
    {
        data::FirebirdConnection connection(location, test::FirebirdTestTarget::credentials());
        connection.open();
        // The deletions run first. Then revenue 7777.01.00 is added on record 901 of entity 1 with
        // a null court code, so it must be listed with the empty-code reason.
        for (const char *sql :
             {"DELETE FROM RECORC_DEDUCOES", "DELETE FROM RECDIS",
              "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('7777.01.00', 'TESTE', 'S')",
              "INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA, COD_TCE) VALUES "
              "(901, '7777.01.00', 'N', 1, NULL)"}) {
            QSqlQuery query(connection.database());
            ASSERT_TRUE(query.exec(QString::fromLatin1(sql))) << sql;
        }
    }
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int code = cli::CliApplication().run({"unrelated", "--csv"}, outStream, errStream);
    outStream.flush();
    errStream.flush();
    // Unset once the run is over, so later tests start without the temporary installation.
    qunsetenv("ZOLT_HOME");
    EXPECT_EQ(code, cli::ExitCode::Ok) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("RECEITA;1;901;7777.01.00;TESTE;;sem código do TCE")))
        << out.toStdString();
}
