#include "demo/DemoFaults.h"
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/FirebirdConnection.h"
#include "demo/DemoWorkspace.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &entry :
         QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            ASSERT_TRUE(QFile::copy(entry.filePath(), target)) << target.toStdString();
    }
}

// A demo workspace with the given fault sets (none: the default demo), as ZOLT_HOME. Making a
// workspace is the slow part: the suite makes one without faults, and each test lays its
// faults on a copy, as the demo command lays them on the workspace it just made.
class DemoFaultsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_clean = std::make_unique<test::TempDir>();
        demo::DemoOptions options;
        options.dir = s_clean->filePath(QStringLiteral("demo"));
        options.reportFaults = false;
        demo::DemoWorkspace::create(options);
    }
    static void TearDownTestSuite() { s_clean.reset(); }
    void SetUp() override { ZOLT_REQUIRE_FIREBIRD_TARGET(); }
    void TearDown() override { qunsetenv("ZOLT_HOME"); }

    void makeWorkspace(const QStringList &faults)
    {
        m_dir = std::make_unique<test::TempDir>();
        demo::DemoOptions options;
        options.dir = m_dir->filePath(QStringLiteral("demo"));
        const QString clean = s_clean->filePath(QStringLiteral("demo"));
        copyFolder(clean, options.dir);
        // ZOLT.INI names the folder of its databases.
        QFile ini(QDir(options.dir).filePath(QStringLiteral("ZOLT.INI")));
        ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
        const QByteArray text =
            ini.readAll().replace(clean.toLocal8Bit(), options.dir.toLocal8Bit());
        ini.resize(0);
        ini.write(text);
        ini.close();
        {
            data::FirebirdConnection connection(
                data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(options)),
                options.credentials);
            connection.open();
            QSqlDatabase db = connection.database();
            demo::DemoFaults::applyToDatabase(db, options.year, faults);
        }
        demo::DemoFaults::applyToFiles(QDir(options.dir).filePath(QStringLiteral("TABDEF")),
                                       faults);
        qputenv("ZOLT_HOME", options.dir.toUtf8());
        QDir().mkpath(out());
    }
    QString out() const { return m_dir->filePath(QStringLiteral("saida")); }

    CliRun generate(const QString &month, const QString &answers)
    {
        CliRun run;
        QTextStream outStream(&run.out);
        QTextStream errStream(&run.err);
        run.code = cli::CliApplication().run(
            {"generate", "--month", month, "--entity", "1", "--accountant", "111.444.777-35",
             "--manager", "529.982.247-25", "--out", out(), "--answers", answers},
            outStream, errStream);
        outStream.flush();
        errStream.flush();
        return run;
    }

    std::unique_ptr<test::TempDir> m_dir;
    static std::unique_ptr<test::TempDir> s_clean;
};

std::unique_ptr<test::TempDir> DemoFaultsTest::s_clean;

// The document information title of a PDF written by the report layer (UTF-16 with its mark).
QString pdfTitle(const QByteArray &pdf)
{
    const int start = pdf.indexOf("/Title (");
    if (start < 0)
        return QString();
    QByteArray bytes;
    for (int i = start + 8; i < pdf.size() && pdf[i] != ')'; ++i) {
        if (pdf[i] == '\\' && i + 1 < pdf.size())
            ++i;
        bytes.append(pdf[i]);
    }
    if (!bytes.startsWith("\xfe\xff"))
        return QString::fromLatin1(bytes);
    QString title;
    for (int i = 2; i + 1 < bytes.size(); i += 2)
        title.append(QChar(ushort((uchar(bytes[i]) << 8) | uchar(bytes[i + 1]))));
    return title;
}

} // namespace

// Every fault set of the demo stops a generation of its month at its own check, exit code 3.
TEST_F(DemoFaultsTest, EachFaultSetStopsItsCheck)
{
    for (const demo::DemoFaults::Fault &fault : demo::DemoFaults::all()) {
        if (fault.byDefault)
            continue;
        SCOPED_TRACE(fault.name);
        makeWorkspace({QString::fromLatin1(fault.name)});
        const CliRun run = generate(QString::fromLatin1(fault.month), QStringLiteral("stop"));
        EXPECT_EQ(run.code, cli::ExitCode::StoppedByCheck) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(
            QStringLiteral("Geração interrompida pela verificação %1.\n").arg(fault.check)))
            << run.err.toStdString();
    }
}

// The default demo passes every check that stops by itself; its reports come out as PDF files in
// the month's folder, named after the report, that read back as such.
TEST_F(DemoFaultsTest, DefaultDemoWritesItsReportsAsPdf)
{
    makeWorkspace({});
    const CliRun run = generate(QStringLiteral("01"), QStringLiteral("continue"));
    EXPECT_NE(run.code, cli::ExitCode::StoppedByCheck) << run.err.toStdString();
    EXPECT_NE(run.code, cli::ExitCode::Failure) << run.err.toStdString();
    const QStringList titles = {QStringLiteral("RELAÇÃO DE PROBLEMAS ENCONTRADOS"),
                                QStringLiteral("INCONSISTÊNCIA NAS CARACTERISTICAS DA FICHA")};
    for (const QString &title : titles) {
        SCOPED_TRACE(title.toStdString());
        const QString path =
            QDir(out()).filePath(QStringLiteral("1/") + title + QStringLiteral(".pdf"));
        EXPECT_TRUE(
            run.out.contains(QStringLiteral("Relatório: ") + QDir::toNativeSeparators(path)))
            << run.out.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        EXPECT_EQ(pdfTitle(pdf), title);
        const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        EXPECT_GE(QString::fromLatin1(pdf).count(page), 1);
    }

    // Told to stop at every question, the run ends at the budget's question.
    const CliRun stopped = generate(QStringLiteral("01"), QStringLiteral("stop"));
    EXPECT_EQ(stopped.code, cli::ExitCode::StoppedByCheck);
    EXPECT_TRUE(stopped.err.contains("Geração interrompida pela verificação 27.\n"))
        << stopped.err.toStdString();
}
