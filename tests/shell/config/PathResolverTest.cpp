/*
 * Drives PathResolver through its path codes, each a short string naming a folder of the suite
 * installation. Local mode builds results on Caminho_Base_Dados. Server mode gives either the
 * workstation's view of the server folder (Diretorio_Servidor) or the server's own view prefixed
 * with the host (Servidor:Caminho_Base_Dados). Only SO_Servidor equal to LINUX switches the
 * separators it appends to "/". Keys come from a hand-built PathResolver::Keys or through
 * readKeys, which fills in fallbacks. A non-numeric year throws ConversionError, creating codes
 * throw FolderCreationError when they cannot make their folder, and DEVOLVE_CAMINHO rereads
 * ZOLT.INI on every call.
 */
#include "shell/config/PathResolver.h"
#include "ConfigTestEnvironment.h"
#include "shell/config/ConversionError.h"
#include "shell/config/FolderCreationError.h"
#include "shell/config/IniFile.h"
#include "shell/config/PathCodes.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using zolt::config::ConversionError;
using zolt::config::FolderCreationError;
using zolt::config::IniFile;
using zolt::config::PathResolver;
using zolt::test::ConfigTestEnvironment;

namespace {

// One expectation: a code and the exact path it must resolve to.
struct Case
{
    const char *code;
    const char *expected;
};

// Each failure message names the code, so a table of cases shows which entry broke.
void expectResolves(const PathResolver &resolver, std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        EXPECT_EQ(resolver.resolve(QString::fromUtf8(c.code)), QString::fromUtf8(c.expected))
            << "code " << c.code;
    }
}

// Local mode, since no Servidor is set; the auxiliary-tables base is derived with cut, as readKeys
// does when that key is absent.
PathResolver::Keys localKeys()
{
    PathResolver::Keys keys;
    keys.ano = QStringLiteral("2014");
    keys.caminhoBaseDados = QStringLiteral(R"(C:\ZOLT_8\)");
    keys.caminhoBaseDadosTabdef = PathResolver::cut(keys.caminhoBaseDados);
    return keys;
}

// Server mode with host srv: the server sees the base as /dados/zolt_8/ and the workstation
// reaches it as Z:\zolt_8\. The TABDEF host and folders simply repeat the main ones.
PathResolver::Keys serverKeys(const QString &soServidor)
{
    PathResolver::Keys keys;
    keys.ano = QStringLiteral("2014");
    keys.servidor = QStringLiteral("srv");
    keys.servidorTabdef = keys.servidor;
    keys.soServidor = soServidor;
    keys.caminhoBaseDados = QStringLiteral("/dados/zolt_8/");
    keys.caminhoBaseDadosTabdef = PathResolver::cut(keys.caminhoBaseDados);
    keys.diretorioServidor = QStringLiteral(R"(Z:\zolt_8\)");
    keys.diretorioServidorTabdef = keys.diretorioServidor;
    return keys;
}

// Writes ZOLT.INI, then reads it back through IniFile and readKeys so that the fallbacks of
// readKeys apply.
PathResolver keysFromIni(ConfigTestEnvironment &env, const QString &text)
{
    env.writeZoltIni(text);
    return PathResolver(
        PathResolver::readKeys(IniFile::load(env.programFolder() + QStringLiteral("ZOLT.INI"))));
}

} // namespace

// Traced for year 2014: B, D and BK give ARQ2014, and a trailing A counts back one year to
// ARQ2013. A digit after A counts back that many years (DA2 gives ARQ2012, DA0 the year itself),
// and so does a digit before A (B3A gives ARQ2011). Codes match in any case. In local mode TD, TB,
// BKA, BKT, unknown codes and the empty code all fall back to the TABDEF folder.
TEST(PathResolver, LocalModeCodes)
{
    expectResolves(PathResolver(localKeys()),
                   {{"B", R"(C:\ZOLT_8\ARQ2014\)"},   {"D", R"(C:\ZOLT_8\ARQ2014\)"},
                    {"BK", R"(C:\ZOLT_8\ARQ2014\)"},  {"BA", R"(C:\ZOLT_8\ARQ2013\)"},
                    {"DA", R"(C:\ZOLT_8\ARQ2013\)"},  {"DA0", R"(C:\ZOLT_8\ARQ2014\)"},
                    {"DA2", R"(C:\ZOLT_8\ARQ2012\)"}, {"ba3", R"(C:\ZOLT_8\ARQ2011\)"},
                    {"B2A", R"(C:\ZOLT_8\ARQ2012\)"}, {"B3A", R"(C:\ZOLT_8\ARQ2011\)"},
                    {"B4A", R"(C:\ZOLT_8\ARQ2010\)"}, {"AP", R"(C:\ZOLT_8\)"},
                    {"EXE", R"(C:\ZOLT_8\)"},         {"TD", R"(C:\ZOLT_8\TABDEF\)"},
                    {"td", R"(C:\ZOLT_8\TABDEF\)"},   {"TB", R"(C:\ZOLT_8\TABDEF\)"},
                    {"BKA", R"(C:\ZOLT_8\TABDEF\)"},  {"BKT", R"(C:\ZOLT_8\TABDEF\)"},
                    {"XYZ", R"(C:\ZOLT_8\TABDEF\)"},  {"", R"(C:\ZOLT_8\TABDEF\)"}});
}

TEST(PathResolver, LocalModeAuxiliaryTablesAndProgramFolderCutAfterTheSuiteFolder)
{
    PathResolver::Keys keys = localKeys();
    keys.caminhoBaseDados = QStringLiteral(R"(D:\Dados\Zolt_8\Cidades\X\)");
    expectResolves(PathResolver(keys), {{"TD", R"(D:\Dados\ZOLT_8\TABDEF\)"},
                                        {"EXE", R"(D:\Dados\ZOLT_8\)"},
                                        {"AP", R"(D:\Dados\Zolt_8\Cidades\X\)"}});
    keys.caminhoBaseDados = QStringLiteral(R"(E:\Contab\)"); // no suite folder: nothing is cut
    expectResolves(PathResolver(keys), {{"TD", R"(E:\Contab\TABDEF\)"}, {"EXE", R"(E:\Contab\)"}});
    keys.caminhoBaseDados = QStringLiteral("/srv/contab"); // no trailing separator
    expectResolves(PathResolver(keys),
                   {{"TD", R"(/srv/contab\TABDEF\)"}, {"EXE", R"(/srv/contab\)"}});
}

TEST(PathResolver, ServerModeCodesOnALinuxServer)
{
    expectResolves(PathResolver(serverKeys(QStringLiteral("LINUX"))),
                   {{"D", R"(Z:\zolt_8\ARQ2014\)"},
                    {"B", "srv:/dados/zolt_8/ARQ2014/"},
                    {"DA", R"(Z:\zolt_8\ARQ2013\)"},
                    {"DA0", R"(Z:\zolt_8\ARQ2014\)"},
                    {"BA", "srv:/dados/zolt_8/ARQ2013/"},
                    {"BA2", "srv:/dados/zolt_8/ARQ2012/"},
                    {"B2A", "srv:/dados/zolt_8/ARQ2012/"},
                    {"B3A", "srv:/dados/zolt_8/ARQ2011/"},
                    {"b4a", "srv:/dados/zolt_8/ARQ2010/"},
                    {"TD", R"(Z:\ZOLT_8\TABDEF\)"},
                    {"TB", "srv:/dados/ZOLT_8/TABDEF/"},
                    {"BK", "/dados/zolt_8/ARQ2014/"},
                    {"BKA", "/dados/zolt_8/ARQ2013/"},
                    {"BKT", "/dados/zolt_8/ARQ2014/TEMP/"},
                    {"AP", R"(Z:\zolt_8\)"},
                    {"EXE", R"(Z:\ZOLT_8\)"},
                    {"XYZ", ""}});
}

TEST(PathResolver, OnlyUpperCaseLinuxChangesTheServerSeparator)
{
    for (const char *so : {"linux", "WINDOWS", "Linux", ""}) {
        expectResolves(PathResolver(serverKeys(QString::fromUtf8(so))),
                       {{"B", R"(srv:/dados/zolt_8/ARQ2014\)"},
                        {"BKT", R"(/dados/zolt_8/ARQ2014\TEMP\)"},
                        {"TB", R"(srv:/dados/ZOLT_8\TABDEF\)"}});
    }
}

TEST(PathResolver, ServerModeFallBacksFromZoltIni)
{
    ConfigTestEnvironment env;
    // Only Servidor and the two main folders are given. SO_Servidor defaults to WINDOWS,
    // ServidorTABDEF to Servidor, and Caminho_Base_Dados_TABDEF to the cut of Caminho_Base_Dados.
    // A blank Diretorio_Servidor_TABDEF counts as absent, so TD comes from the cut of
    // \\srv\zolt_8\Cidades\X\, giving \\srv\ZOLT_8\TABDEF\.
    const PathResolver resolver =
        keysFromIni(env, QStringLiteral("[ZOLT]\nAno=2014\nServidor=srv\n"
                                        "Caminho_Base_Dados=D:\\Dados\\Zolt_8\\Cidades\\X\\\n"
                                        "Diretorio_Servidor=\\\\srv\\zolt_8\\Cidades\\X\\\n"
                                        "Diretorio_Servidor_TABDEF=   \n"));
    EXPECT_EQ(resolver.keys().soServidor, QStringLiteral("WINDOWS"));
    EXPECT_EQ(resolver.keys().servidorTabdef, QStringLiteral("srv"));
    EXPECT_EQ(resolver.keys().caminhoBaseDadosTabdef, QStringLiteral(R"(D:\Dados\ZOLT_8)"));
    // WINDOWS keeps backslashes, so TB joins srv: directly to a drive path:
    // srv:D:\Dados\ZOLT_8\TABDEF\.
    expectResolves(resolver, {{"TB", R"(srv:D:\Dados\ZOLT_8\TABDEF\)"},
                              {"TD", R"(\\srv\ZOLT_8\TABDEF\)"},
                              {"B", R"(srv:D:\Dados\Zolt_8\Cidades\X\ARQ2014\)"}});

    // Explicit auxiliary-tables keys win; a base ending with "\" gets no second separator.
    const PathResolver own = keysFromIni(
        env, QStringLiteral("[ZOLT]\nAno=2014\nServidor=srv\nServidorTABDEF=tab\n"
                            "Caminho_Base_Dados=D:\\ZOLT_8\\\nDiretorio_Servidor=Z:\\ZOLT_8\\\n"
                            "Caminho_Base_Dados_TABDEF=E:\\TAB\\\n"
                            "Diretorio_Servidor_TABDEF=Y:\\TAB\\\n"));
    expectResolves(own, {{"TB", R"(tab:E:\TAB\TABDEF\)"}, {"TD", R"(Y:\TAB\TABDEF\)"}});
}

// Only codes that subtract from the year convert Ano to a number. In local mode BKA falls back to
// TABDEF and never reads the year, while in server mode BKA counts back one year and throws. B and
// D just paste the text, giving ARQ20x4.
TEST(PathResolver, NonNumericYearFailsOnlyForCodesThatCountYears)
{
    PathResolver::Keys local = localKeys();
    local.ano = QStringLiteral("20x4");
    PathResolver::Keys server = serverKeys(QStringLiteral("LINUX"));
    server.ano = local.ano;
    for (const char *code : {"DA", "BA", "B2A", "B3A", "B4A"}) {
        EXPECT_THROW(PathResolver(local).resolve(QString::fromUtf8(code)), ConversionError) << code;
        EXPECT_THROW(PathResolver(server).resolve(QString::fromUtf8(code)), ConversionError)
            << code;
    }
    EXPECT_THROW(PathResolver(server).resolve(QStringLiteral("BKA")), ConversionError);
    expectResolves(PathResolver(local),
                   {{"B", R"(C:\ZOLT_8\ARQ20x4\)"}, {"BKA", R"(C:\ZOLT_8\TABDEF\)"}});
    expectResolves(PathResolver(server), {{"D", R"(Z:\zolt_8\ARQ20x4\)"}});
    try {
        PathResolver(local).resolve(QStringLiteral("DA"));
        FAIL() << "no error";
    } catch (const ConversionError &error) {
        // The message quotes the bad value and names the key and the file it came from.
        EXPECT_EQ(error.message(),
                  QStringLiteral("\"20x4\" não é um número inteiro válido (Ano do ZOLT.INI)."));
    }
}

TEST(PathResolver, NonNumericYearOffsetFails)
{
    // The year offset before or after A must be numeric too; these codes throw even though Ano is
    // valid.
    for (const char *code : {"DAx", "BA1x", "da2b"}) {
        EXPECT_THROW(PathResolver(localKeys()).resolve(QString::fromUtf8(code)), ConversionError)
            << code;
    }
}

// A creating code makes one folder under an existing parent. A missing parent is not created, so
// the call throws and leaves nothing behind.
TEST(PathResolver, CreatingCodesMakeTheirFolderOneLevelDeep)
{
    ConfigTestEnvironment env;
    PathResolver::Keys keys = localKeys();
    keys.caminhoBaseDados = env.dataFolder();
    const PathResolver local(keys);
    const QString base = env.dataFolder();

    // The year's folder does not exist yet: only one level is ever created.
    try {
        local.resolve(QStringLiteral("DE"));
        FAIL() << "no error";
    } catch (const FolderCreationError &error) {
        // The path in the message uses the suite's backslash form.
        EXPECT_EQ(error.message(), QStringLiteral("Não é possível criar o diretório: ") + base +
                                       QStringLiteral("ARQ2014\\EXPORTA\\"));
    }
    // The failed call must not have created ARQ2014 either.
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("ARQ2014")));

    ASSERT_TRUE(QDir().mkdir(base + QStringLiteral("ARQ2014")));
    // Each case gives the code, the result relative to the base, and the folder that must now
    // exist, written with forward slashes. The D and B spellings (BKAD/BKAB, TPD/TPB) give the
    // same folder in local mode.
    const struct
    {
        const char *code;
        const char *result;
        const char *folder;
    } cases[] = {{"BKAD", "ARQ2014\\BCK\\", "ARQ2014/BCK"},
                 {"bkab", "ARQ2014\\BCK\\", "ARQ2014/BCK"},
                 {"TPD", "ARQ2014\\TEMP\\", "ARQ2014/TEMP"},
                 {"TPB", "ARQ2014\\TEMP\\", "ARQ2014/TEMP"},
                 {"DE", "ARQ2014\\EXPORTA\\", "ARQ2014/EXPORTA"},
                 {"DI", "ARQ2014\\IMPORTA\\", "ARQ2014/IMPORTA"},
                 {"RTM", "RTM\\", "RTM"}};
    for (const auto &c : cases) {
        EXPECT_EQ(local.resolve(QString::fromUtf8(c.code)), base + QString::fromUtf8(c.result))
            << c.code;
        EXPECT_TRUE(QFileInfo(base + QString::fromUtf8(c.folder)).isDir()) << c.code;
    }
}

// With a Linux server, B-side codes return the server view (/dados/zolt_8/ARQ2014/BCK/) but make
// the folder under Diretorio_Servidor, the path this machine can reach. DI and RTM return the
// workstation view.
TEST(PathResolver, ServerCodesCreateOnTheWorkstationViewAndReturnTheServerView)
{
    ConfigTestEnvironment env;
    PathResolver::Keys keys = serverKeys(QStringLiteral("LINUX"));
    keys.diretorioServidor = env.dataFolder();
    const PathResolver server(keys);
    const QString ws = env.dataFolder();
    ASSERT_TRUE(QDir().mkdir(ws + QStringLiteral("ARQ2014")));

    expectResolves(
        server, {{"BKAB", "/dados/zolt_8/ARQ2014/BCK/"}, {"TPB", "/dados/zolt_8/ARQ2014/TEMP/"}});
    EXPECT_TRUE(QFileInfo(ws + QStringLiteral("ARQ2014/BCK")).isDir());
    EXPECT_TRUE(QFileInfo(ws + QStringLiteral("ARQ2014/TEMP")).isDir());
    EXPECT_EQ(server.resolve(QStringLiteral("DI")), ws + QStringLiteral("ARQ2014\\IMPORTA\\"));
    EXPECT_EQ(server.resolve(QStringLiteral("RTM")), ws + QStringLiteral("RTM\\"));
    EXPECT_TRUE(QFileInfo(ws + QStringLiteral("RTM")).isDir());

    // A file where the folder should be cannot be turned into a folder.
    ConfigTestEnvironment::writeFile(ws + QStringLiteral("ARQ2014/EXPORTA"), "x");
    // A plain file at ARQ2014/EXPORTA blocks creation, so DE throws instead of returning the path.
    EXPECT_THROW(server.resolve(QStringLiteral("DE")), FolderCreationError);
}

// DEVOLVE_CAMINHO builds a new resolver from ZOLT.INI on each call, so rewriting the file between
// calls changes the answer. With no file the base and year are empty, leaving just ARQ\.
TEST(PathResolver, DevolveCaminhoReadsZoltIniAtEachCall)
{
    ConfigTestEnvironment env;
    // No configuration file at all: defaults, local mode with an empty base.
    EXPECT_EQ(zolt::config::DEVOLVE_CAMINHO(QStringLiteral("B")), QStringLiteral("ARQ\\"));

    // The file name, section and keys are all in other cases and still match.
    env.writeZoltIni(QStringLiteral("[Zolt]\nano=2014\nCAMINHO_BASE_DADOS=C:\\ZOLT_8\\\n"),
                     QStringLiteral("zolt.INI"));
    EXPECT_EQ(zolt::config::DEVOLVE_CAMINHO(QStringLiteral("b")),
              QStringLiteral(R"(C:\ZOLT_8\ARQ2014\)"));
    env.writeZoltIni(QStringLiteral("[ZOLT]\nAno=2015\nServidor=srv\nSO_Servidor=LINUX\n"
                                    "Caminho_Base_Dados=/dados/zolt_8/\n"),
                     QStringLiteral("zolt.INI"));
    // The switch to server mode on a Linux server is seen on the very next call.
    EXPECT_EQ(zolt::config::DEVOLVE_CAMINHO(QStringLiteral("B")),
              QStringLiteral("srv:/dados/zolt_8/ARQ2015/"));
}
