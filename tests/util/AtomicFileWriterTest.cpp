/*
 * Tests for AtomicFileWriter: a file changes only on commit, and a failure at any stage leaves the
 * old content and no temporary file, with a message that names the file and the reason. Failures
 * are injected through a static hook that FaultScope installs and clears, so each case runs under
 * exactly one fault. Each test works in its own TempDir, and the helpers read content back and
 * list every file, hidden ones included, to catch leftovers.
 */
#include "util/AtomicFileWriter.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>
#include <cerrno>
#include <gtest/gtest.h>

using namespace zolt;
using util::AtomicFileWriter;
using Stage = AtomicFileWriter::FaultStage;

namespace {

// An unreadable file gives "<missing>", so a comparison fails visibly instead of matching an empty
// file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList entries(const QString &folder)
{
    // Hidden entries are included because the writer's temporary files start with a dot, as the
    // leftover test shows; sorting by name keeps the list comparisons stable.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Clears the injected fault whatever way a test ends.
struct FaultScope
{
    explicit FaultScope(AtomicFileWriter::Fault fault)
    {
        AtomicFileWriter::setFaultForTesting(fault);
    }
    ~FaultScope() { AtomicFileWriter::setFaultForTesting(std::nullopt); }
};

} // namespace

TEST(AtomicFileWriter, ReplacesTheFileOnlyWhenCommitted)
{
    test::TempDir dir;
    const QString path = dir.filePath("LOG_ERROS.XML");
    AtomicFileWriter::writeFile(path, "old");
    {
        AtomicFileWriter writer(path);
        writer.writeAll(QByteArray(300 * 1024, 'x')); // more than one block reaches the disk
        // The written bytes go somewhere other than the target until commit.
        EXPECT_EQ(contents(path), "old");
        // destroyed without commit: a cancelled or failed run
    }
    EXPECT_EQ(contents(path), "old");
    // The uncommitted writer leaves no temporary file once it is destroyed.
    EXPECT_EQ(entries(dir.path()), QStringList{"LOG_ERROS.XML"});

    AtomicFileWriter writer(path);
    // The writer is used here as a QIODevice, so begin() opens it before QXmlStreamWriter writes
    // to it; the expected bytes are the UTF-8 form of the element.
    writer.begin();
    QXmlStreamWriter xml(&writer);
    xml.writeTextElement("a", QStringLiteral("ação"));
    writer.commit();
    EXPECT_EQ(contents(path), QStringLiteral("<a>ação</a>").toUtf8());
    EXPECT_EQ(entries(dir.path()), QStringList{"LOG_ERROS.XML"});
}

// A full disk at any stage: the message says so and names the file, the old file is whole and
// no temporary file is left behind.
TEST(AtomicFileWriter, FullDiskKeepsTheOldFileAndSaysSo)
{
    // Each case pairs one injected fault (stage, a number and an errno) with a payload size;
    // ENOSPC and EDQUOT must both produce the same "disco cheio" wording.
    const struct
    {
        const char *name;
        AtomicFileWriter::Fault fault;
        qsizetype size;
    } cases[] = {
        {"first byte", {Stage::Write, 0, ENOSPC}, 10},
        {"later block", {Stage::Write, 256 * 1024, ENOSPC}, 600 * 1024},
        {"flush to disk", {Stage::Sync, 0, ENOSPC}, 10},
        {"quota", {Stage::Write, 5, EDQUOT}, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const QString path = dir.filePath("TCEPIPARAM.ini");
        // The setup write runs before the fault is installed, so the final check has a known file
        // to compare against.
        AtomicFileWriter::writeFile(path, "[PCEPI]\nXML_UNIDADE=101\n");
        // The fault is cleared at the end of each iteration, when FaultScope is destroyed.
        FaultScope fault(c.fault);
        try {
            AtomicFileWriter::writeFile(path, QByteArray(c.size, 'y'));
            ADD_FAILURE() << "no error";
        } catch (const util::FileWriteError &e) {
            // The path is expected with native separators.
            EXPECT_EQ(e.message(), QStringLiteral("Não foi possível gravar o arquivo \"%1\": "
                                                  "disco cheio.")
                                       .arg(QDir::toNativeSeparators(path)));
        }
        EXPECT_EQ(contents(path), "[PCEPI]\nXML_UNIDADE=101\n");
        // Only the original name remains, so the failed write removed its temporary file.
        EXPECT_EQ(entries(dir.path()), QStringList{"TCEPIPARAM.ini"});
    }
}

TEST(AtomicFileWriter, OtherFailuresAreNamedNeverUnknown)
{
    // One folder serves every case; because each write fails, the folder must stay empty between
    // cases.
    test::TempDir dir;
    const struct
    {
        AtomicFileWriter::Fault fault;
        const char *reason;
    } cases[] = {
        {{Stage::Rename, 0, EACCES}, "sem permissão de gravação"},
        {{Stage::Write, 0, EIO}, "erro de leitura ou gravação no disco"},
        {{Stage::Rename, 0, EROFS}, "o disco só permite leitura"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        FaultScope fault(c.fault);
        try {
            AtomicFileWriter::writeFile(dir.filePath("a.xml"), "x");
            ADD_FAILURE() << "no error";
        } catch (const util::FileWriteError &e) {
            // Only the ending is compared: each errno maps to its own reason, and the message ends
            // with a period.
            EXPECT_TRUE(e.message().endsWith(QString::fromUtf8(c.reason) + '.')) << e.what();
        }
        EXPECT_TRUE(entries(dir.path()).isEmpty());
    }
    try {
        // A missing parent folder is reported with its own reason, with no fault injected.
        AtomicFileWriter::writeFile(dir.filePath("missing/a.xml"), "x");
        ADD_FAILURE() << "no error";
    } catch (const util::FileWriteError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Não foi possível gravar o arquivo \"%1\": a pasta não existe.")
                      .arg(QDir::toNativeSeparators(dir.filePath("missing/a.xml"))));
    }
}

// A link in place of a document is replaced; the file it pointed to, outside the folder, is
// untouched.
TEST(AtomicFileWriter, ReplacesASymbolicLinkInsteadOfWritingThroughIt)
{
    test::TempDir dir;
    QDir().mkpath(dir.filePath("out"));
    const QString outside = dir.filePath("precious.txt");
    AtomicFileWriter::writeFile(outside, "keep me");
    const QString document = dir.filePath("out/CadastrosAuxiliares.xml");
    // ASSERT stops the test here if the link cannot be made.
    ASSERT_TRUE(QFile::link(outside, document));
    // The write replaces the link itself with a regular file, so the file it pointed to keeps
    // "keep me".
    AtomicFileWriter::writeFile(document, "<doc/>");
    EXPECT_EQ(contents(outside), "keep me");
    EXPECT_FALSE(QFileInfo(document).isSymLink());
    EXPECT_EQ(contents(document), "<doc/>");
}

// What a killed process left goes; a file another writer is still writing, and files that only
// look alike, stay.
TEST(AtomicFileWriter, RemovesOnlyTheLeftoversOfWritersThatAreGone)
{
    test::TempDir dir;
    // Only the first two names are expected to go; .notes.tmp, the same name without the leading
    // dot, and x.xml are look-alikes that must stay.
    for (const char *name :
         {".LancamentosContabeis.xml.0badc0de.tmp", ".Relatorio.pdf.00000001.tmp", ".notes.tmp",
          "LancamentosContabeis.xml.0badc0de.tmp", "x.xml"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("partial");
    }
    // A writer still open in this process has its own temporary file in the folder, which
    // removeLeftovers must leave alone.
    AtomicFileWriter live(dir.filePath("EmpenhoseRP.xml"));
    live.begin();
    live.writeAll("<still being written>");

    QStringList removed = AtomicFileWriter::removeLeftovers(dir.path());
    removed.sort();
    EXPECT_EQ(removed, QStringList({".LancamentosContabeis.xml.0badc0de.tmp",
                                    ".Relatorio.pdf.00000001.tmp"}));
    const QStringList left = entries(dir.path());
    // Four remain: the three look-alikes plus the live writer's temporary file, since
    // EmpenhoseRP.xml does not exist until commit.
    EXPECT_EQ(left.size(), 4) << left.join(' ').toStdString();
    EXPECT_TRUE(left.contains(".notes.tmp"));
    // Committing after the sweep shows that the live temporary file survived intact.
    live.commit();
    EXPECT_EQ(contents(dir.filePath("EmpenhoseRP.xml")), "<still being written>");
}
