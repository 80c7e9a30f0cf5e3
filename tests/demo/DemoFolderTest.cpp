/*
 * Tests the refusals of DemoWorkspace::create and what --force does. messageOf runs create and
 * gives the DemoError's message, or an empty string when create returns normally. The first test
 * checks that each bad option is refused before anything is written. A non-empty folder is
 * refused, the user's file remains, and no new folder appears. The second test checks that --force
 * does not empty a folder without the workspace's marker file. Once the marker is present, the
 * same call replaces the folder's contents with a complete workspace of the requested year.
 */
#include "demo/DemoError.h"
#include "demo/DemoWorkspace.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zolt;

namespace {
// An ASSERT here only returns from touch, not from the calling test, which goes on.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// An empty result means create succeeded, so a case expecting a message then fails on contains.
QString messageOf(const demo::DemoOptions &options)
{
    try {
        demo::DemoWorkspace::create(options);
    } catch (const demo::DemoError &error) {
        return error.message();
    }
    return QString();
}
} // namespace

// Bad options and a folder in use are refused before anything is written.
TEST(DemoFolder, RefusesBadOptionsAndAFolderInUse)
{
    test::TempDir dir;
    const QString used = dir.filePath(QStringLiteral("used"));
    ASSERT_TRUE(QDir().mkpath(used));
    touch(used + QStringLiteral("/notas.txt"));

    struct Case
    {
        QString folder;
        int year;
        int scale;
        QString expected;
    };
    // Each case breaks one option alone: a folder in use, a year below or above the accepted
    // range, a zero scale, no folder.
    const Case cases[] = {
        {used, 2016, 1, QStringLiteral("não está vazia. Use --force")},
        {dir.filePath(QStringLiteral("a")), 2013, 1, QStringLiteral("Ano inválido: 2013")},
        {dir.filePath(QStringLiteral("b")), 2017, 1, QStringLiteral("Ano inválido: 2017")},
        {dir.filePath(QStringLiteral("c")), 2016, 0, QStringLiteral("Escala inválida: 0")},
        {QString(), 2016, 1, QStringLiteral("Informe a pasta")},
    };
    for (const Case &c : cases) {
        demo::DemoOptions options;
        options.dir = c.folder;
        options.year = c.year;
        options.scale = c.scale;
        const QString message = messageOf(options);
        EXPECT_TRUE(message.contains(c.expected)) << message.toStdString();
    }
    EXPECT_TRUE(QFile::exists(used + QStringLiteral("/notas.txt"))) << "the user's file stays";
    // Refused options must leave no folder behind.
    for (const char *name : {"a", "b", "c"})
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QString::fromLatin1(name)))) << name;
}

// With --force the contents of a folder that holds an earlier workspace are replaced by a
// complete workspace; a folder without the workspace's mark is never emptied.
TEST(DemoFolder, ForceReplacesTheContents)
{
    test::TempDir dir;
    const QString folder = dir.filePath(QStringLiteral("ws"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/ARQ2016")));
    // A one-byte file under the database's name, so the replacement is seen to remove it.
    touch(folder + QStringLiteral("/ARQ2016/ZOLT2016.FDB")); // not a database: must go
    touch(folder + QStringLiteral("/velho.txt"));
    demo::DemoOptions options;
    options.dir = folder;
    options.year = 2014;
    options.force = true;
    // Without the marker, create must throw even with force set.
    try {
        demo::DemoWorkspace::create(options);
        ADD_FAILURE() << "a folder of the user's was emptied";
    } catch (const demo::DemoError &e) {
        EXPECT_TRUE(e.message().contains("nem com --force")) << e.what();
    }
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/velho.txt")));

    // With the marker present, the folder counts as an earlier workspace and may be replaced.
    touch(folder + QLatin1Char('/') + demo::DemoWorkspace::markerFileName());
    demo::DemoWorkspace::create(options);
    EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + demo::DemoWorkspace::markerFileName()));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/velho.txt")));
    // The old year's folder is gone; the 2014 workspace writes ARQ2014 instead.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/ARQ2016")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/ARQ2014/ZOLT2014.FDB")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/TABDEF/TCE_PCASP.FDB")));
    QFile ini(folder + QStringLiteral("/ZOLT.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The INI names the year the workspace was built for.
    EXPECT_TRUE(ini.readAll().contains("Ano=2014"));
}
