/*
 * Checks how ImplementationSettings::load reads zolt-tcepi.ini from the program folder that
 * ConfigTestEnvironment provides. With no file, every field keeps its built-in default and
 * status() is Missing. With a file, each section and key is matched without regard to case.
 * passwordSource records where the database password came from, and a password file named by
 * ArquivoSenha takes precedence over Senha. Each test builds its own environment, so the files
 * written here do not outlive it.
 */
#include "shell/config/ImplementationSettings.h"
#include "ConfigTestEnvironment.h"

#include <gtest/gtest.h>

using zolt::config::ImplementationSettings;
using zolt::config::IniFile;
using zolt::test::ConfigTestEnvironment;

TEST(ImplementationSettings, MissingFileGivesTheDocumentedDefaults)
{
    ConfigTestEnvironment env;
    const auto s = ImplementationSettings::load();
    EXPECT_EQ(s.status(), IniFile::Status::Missing);
    // path() names the expected location even though no file exists there.
    EXPECT_EQ(s.path(), env.programFolder() + QStringLiteral("zolt-tcepi.ini"));
    EXPECT_EQ(s.databaseAccount.user, QStringLiteral("SYSDBA"));
    EXPECT_EQ(s.databaseAccount.password, QStringLiteral("masterkey"));
    // With no file, the source is the default marker rather than a file name.
    EXPECT_EQ(s.passwordSource, QStringLiteral("padrão"));
    EXPECT_EQ(s.courtNamespaceBase, QStringLiteral("http://www.tce.pi.gov.br"));
    EXPECT_EQ(s.collectorDefaultPath,
              QStringLiteral(R"(C:\ValidadorSagres2015\ValidadorSagres.bat)"));
    EXPECT_EQ(s.designTimeUser, QString());
    EXPECT_EQ(s.diagnosticsFolder, env.programFolder() + QStringLiteral("DIAGNOSTICO"));
}

TEST(ImplementationSettings, ReadsEveryKeyWhateverItsCase)
{
    ConfigTestEnvironment env;
    // The file name is upper case, lines end in CR LF and section names mix cases, and load() must
    // accept all of these.
    ConfigTestEnvironment::writeFile(
        env.programFolder() + QStringLiteral("ZOLT-TCEPI.INI"),
        "[banco]\r\nusuario=ZOLT\r\nSENHA=s3gr3do\r\n"
        "[tce]\r\nbasenamespace=https://tce.example\r\nArquivoParametrosColetor=COL.ini\r\n"
        "ColetorPadrao=D:\\Coletor\\V.bat\r\n"
        "[PROGRAMA]\r\nUsuarioProjeto=DEV\r\nPastaDiagnostico=/var/diag\r\n"
        "Executavel=tcepi\r\nExecutavelAnoAnterior=tcepi2015\r\nTituloProduto=T\r\n"
        "FerramentaCadastrosDuplicados=dup\r\n"
        "[Enderecos]\r\nDownloadCadastrosDuplicados=https://d\r\nPaginaFabricante=https://p\r\n"
        "SiteDownloads=https://s\r\n[Suporte]\r\nContato=Ana\r\nEmail=ana@example.com\r\n");
    const auto s = ImplementationSettings::load();
    EXPECT_EQ(s.status(), IniFile::Status::Loaded);
    EXPECT_EQ(s.databaseAccount.user, QStringLiteral("ZOLT"));
    EXPECT_EQ(s.databaseAccount.password, QStringLiteral("s3gr3do"));
    // The source is the lower-case settings name, not the upper-case spelling found on disk.
    EXPECT_EQ(s.passwordSource, QStringLiteral("zolt-tcepi.ini"));
    // The fields are gathered in the same order as the expected list below, so one comparison
    // covers all fourteen keys.
    const QStringList values = {s.courtNamespaceBase,     s.collectorParameterFile,
                                s.collectorDefaultPath,   s.designTimeUser,
                                s.diagnosticsFolder,      s.executableName,
                                s.previousYearExecutable, s.productTitle,
                                s.duplicateRegisterTool,  s.duplicateRegisterToolDownload,
                                s.makerWebPage,           s.makerDownloadSite,
                                s.supportContact,         s.supportEmail};
    EXPECT_EQ(values, QStringList({"https://tce.example", "COL.ini", R"(D:\Coletor\V.bat)", "DEV",
                                   "/var/diag", "tcepi", "tcepi2015", "T", "dup", "https://d",
                                   "https://p", "https://s", "Ana", "ana@example.com"}));
}

TEST(ImplementationSettings, PasswordFileWinsAndAnUnreadableOneGivesNoPassword)
{
    ConfigTestEnvironment env;
    const QString settings = env.programFolder() + QStringLiteral("zolt-tcepi.ini");
    // Only the first line of the password file becomes the password, so the second line must not
    // reach it.
    ConfigTestEnvironment::writeFile(env.programFolder() + QStringLiteral("senha.txt"),
                                     "do-arquivo\nsegunda linha\n");
    // Both Senha and ArquivoSenha are set, and the file's content must win.
    ConfigTestEnvironment::writeFile(settings, "[Banco]\nSenha=do-ini\nArquivoSenha=senha.txt\n");
    auto s = ImplementationSettings::load();
    EXPECT_EQ(s.databaseAccount.password, QStringLiteral("do-arquivo"));
    // A relative ArquivoSenha is resolved against the program folder, and that full path becomes
    // the source.
    EXPECT_EQ(s.passwordSource, env.programFolder() + QStringLiteral("senha.txt"));

    // ArquivoSenha now names a file that does not exist.
    ConfigTestEnvironment::writeFile(settings, "[Banco]\nSenha=do-ini\nArquivoSenha=nao-ha.txt\n");
    s = ImplementationSettings::load();
    // An unreadable password file gives an empty password, and Senha from the ini is not used as a
    // fallback.
    EXPECT_EQ(s.databaseAccount.password, QString());
    EXPECT_TRUE(s.passwordSource.startsWith(QStringLiteral("arquivo ilegível: ")));
}
