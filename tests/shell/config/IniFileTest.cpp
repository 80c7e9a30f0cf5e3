/*
 * Exercises IniFile. findFile locates a file in a folder by name regardless of case, load parses
 * it into a status plus case-insensitive sections and keys, and value, contains and keys query the
 * result. Values are trimmed of surrounding blanks, and text may arrive in Windows-1252 or in
 * UTF-8 with or without a byte-order mark. When a key is written twice, the first spelling wins. A
 * missing or unreadable file still answers every query with the caller's default or an empty
 * value.
 */
#include "shell/config/IniFile.h"
#include "ConfigTestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

using zolt::config::IniFile;
using zolt::test::ConfigTestEnvironment;

TEST(IniFile, NamesOfFileSectionsAndKeysCompareWithoutCase)
{
    ConfigTestEnvironment env;
    // The value of ANO has blanks around it and Caminho_Base_Dados ends in a backslash; both are
    // checked below.
    env.writeZoltIni(QStringLiteral("[zolt]\nANO = 2014 \ncaminho_base_dados=C:\\ZOLT_8\\\n"
                                    "[Tcepi]\nBloco_Notas=notepad.exe\n"),
                     QStringLiteral("Zolt.ini"));

    // The name asked for differs in case from the file written, and the path returned uses the
    // spelling on disk.
    const QString found = IniFile::findFile(env.programFolder(), QStringLiteral("ZOLT.INI"));
    ASSERT_EQ(found, env.programFolder() + QStringLiteral("Zolt.ini"));
    const IniFile ini = IniFile::load(found);
    EXPECT_EQ(ini.status(), IniFile::Status::Loaded);
    // The value written as " 2014 " comes back trimmed.
    EXPECT_EQ(ini.value(QStringLiteral("ZOLT"), QStringLiteral("Ano")), QStringLiteral("2014"));
    // A trailing backslash stays part of the value instead of being dropped.
    EXPECT_EQ(ini.value(QStringLiteral("Zolt"), QStringLiteral("CAMINHO_BASE_DADOS")),
              QStringLiteral("C:\\ZOLT_8\\"));
    EXPECT_EQ(ini.value(QStringLiteral("TCEPI"), QStringLiteral("BLOCO_NOTAS")),
              QStringLiteral("notepad.exe"));
    // An absent key yields the caller's default.
    EXPECT_EQ(ini.value(QStringLiteral("ZOLT"), QStringLiteral("Servidor"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_TRUE(ini.contains(QStringLiteral("ZOLT"), QStringLiteral("ano")));
    // keys() gives the names as spelled in the file, in the order they appear.
    EXPECT_EQ(ini.keys(QStringLiteral("ZOLT")),
              QStringList({QStringLiteral("ANO"), QStringLiteral("caminho_base_dados")}));
}

TEST(IniFile, ExactFileNameWinsOverOtherSpellings)
{
    ConfigTestEnvironment env;
    env.writeZoltIni(QStringLiteral("[ZOLT]\nAno=1\n"), QStringLiteral("zolt.ini"));
    env.writeZoltIni(QStringLiteral("[ZOLT]\nAno=2\n"), QStringLiteral("ZOLT.INI"));
    // With two spellings present the exact one is returned; with no match at all the result is an
    // empty string.
    EXPECT_EQ(IniFile::findFile(env.programFolder(), QStringLiteral("ZOLT.INI")),
              env.programFolder() + QStringLiteral("ZOLT.INI"));
    EXPECT_EQ(IniFile::findFile(env.programFolder(), QStringLiteral("OUTRO.INI")), QString());
}

TEST(IniFile, ReadsWindows1252AndUtf8Text)
{
    ConfigTestEnvironment env;
    const QString expected = QStringLiteral("C:\\Prefeitura São João – PI\\");
    // The same path text in three encodings must load to the same QString.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"windows-1252", QByteArray("[ZOLT]\r\nCaminho_Base_Dados=C:\\Prefeitura S\xe3o Jo\xe3o "
                                    "\x96 PI\\\r\n")},
        {"utf-8", QByteArray("[ZOLT]\nCaminho_Base_Dados=") + expected.toUtf8() + "\n"},
        {"utf-8 with BOM",
         QByteArray("\xef\xbb\xbf[ZOLT]\nCaminho_Base_Dados=") + expected.toUtf8() + "\n"},
    };
    for (const auto &c : cases) {
        // Each case overwrites the same file before loading it.
        const QString path = env.programFolder() + QStringLiteral("ZOLT.INI");
        ConfigTestEnvironment::writeFile(path, c.bytes);
        EXPECT_EQ(
            IniFile::load(path).value(QStringLiteral("ZOLT"), QStringLiteral("Caminho_Base_Dados")),
            expected)
            << c.name;
    }
}

TEST(IniFile, KeyWrittenTwiceReadsAsItsFirstValue)
{
    ConfigTestEnvironment env;
    // Ano and ano are the same key, and the earlier line is the one kept.
    env.writeZoltIni(QStringLiteral("[ZOLT]\nAno=2014\nano=2015\n"));
    EXPECT_EQ(IniFile::load(env.programFolder() + QStringLiteral("ZOLT.INI"))
                  .value(QStringLiteral("ZOLT"), QStringLiteral("Ano")),
              QStringLiteral("2014"));
}

TEST(IniFile, MissingAndUnreadableFilesReadAsDefaults)
{
    ConfigTestEnvironment env;
    const IniFile missing = IniFile::load(env.programFolder() + QStringLiteral("ZOLT.INI"));
    EXPECT_EQ(missing.status(), IniFile::Status::Missing);
    EXPECT_EQ(missing.value(QStringLiteral("ZOLT"), QStringLiteral("TERMINAL_SERVICES"),
                            QStringLiteral("N")),
              QStringLiteral("N"));

    // A directory at the file's path makes the name exist but leaves it unreadable as a file.
    QDir().mkpath(env.programFolder() + QStringLiteral("ZOLT.INI"));
    const IniFile unreadable = IniFile::load(env.programFolder() + QStringLiteral("ZOLT.INI"));
    EXPECT_EQ(unreadable.status(), IniFile::Status::Unreadable);
    // An unreadable file behaves like an empty one, with no values and no keys.
    EXPECT_EQ(unreadable.value(QStringLiteral("ZOLT"), QStringLiteral("Ano")), QString());
    EXPECT_TRUE(unreadable.keys(QStringLiteral("ZOLT")).isEmpty());
}
