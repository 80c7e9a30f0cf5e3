#include "sagres/LayoutRunner.h"
#include "sagres/DocumentWriter.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationError.h"
#include "sagres/Layout.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SilentAbort.h"
#include "sagres/StatusList.h"
#include "support/TempDir.h"

#include <QDir>
#include <QSqlField>
#include <gtest/gtest.h>

using namespace zolt::sagres;

namespace {

// Builds a record with two string fields, CODIGO at index 0 and NOME at index 1, so layouts and
// the runner can look values up by column name.
QSqlRecord row(const QString &code, const QString &name)
{
    QSqlRecord r;
    r.append(QSqlField(QStringLiteral("CODIGO"), QMetaType(QMetaType::QString)));
    r.append(QSqlField(QStringLiteral("NOME"), QMetaType(QMetaType::QString)));
    r.setValue(0, code);
    r.setValue(1, name);
    return r;
}

// Serves the same canned rows on every select and counts the calls, so a test can check that a
// layout with no query is never queried.
struct FakeQueries : QueryRunner
{
    QList<QSqlRecord> rows;
    int calls = 0;
    // The query argument is ignored, so every case sees exactly the rows the test put in the list.
    QList<QSqlRecord> select(const LayoutQuery &) override
    {
        ++calls;
        return rows;
    }
};

// Records everything the run shows, in order, in one list.
struct Recorder : RunMonitor
{
    QStringList events;
    // Optional hook run on each processEvents call, which lets a test act between records, for
    // example to request a cancel.
    std::function<void()> onEvents;
    void layoutTitle(const QString &t) override { events << "title " + t; }
    void recordsStarted(int total) override { events << QStringLiteral("start %1").arg(total); }
    void recordsDone(int done) override { events << QStringLiteral("done %1").arg(done); }
    void layoutDone() override { events << "layout done"; }
    void processEvents() override
    {
        if (onEvents)
            onEvents();
    }
};

// A layout whose records fail their check when NOME is empty; a record whose code starts with
// "-" is read and left out of the document.
struct FakeLayout : Layout
{
    // When false, query returns no statement, so the runner must skip the database and the record
    // loop for this layout.
    bool sent = true;
    QStringList noRecordCalls;
    QString title() const override { return QStringLiteral("9. TESTE"); }
    QString name() const override { return QStringLiteral("Teste"); }
    std::optional<LayoutQuery> query(const RunContext &) const override
    {
        return sent ? std::optional<LayoutQuery>(LayoutQuery{QStringLiteral("SELECT"), {}})
                    : std::nullopt;
    }
    // Logs exactly one error, which the table counts when the query comes back empty.
    void noRecords(LayoutScope &scope) override
    {
        scope.error(9, "TESTE", "0", "CADASTRO NÃO ENCONTRADO", "where");
    }
    void check(const QSqlRecord &r, LayoutScope &scope) override
    {
        if (r.value("NOME").toString().isEmpty())
            scope.error(9, "TESTE", r.value("CODIGO").toString(), "SEM NOME", "where");
    }
    void write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &) override
    {
        if (!r.value("CODIGO").toString().startsWith(QLatin1Char('-')))
            doc.textElement(QStringLiteral("codigo"), r.value("CODIGO").toString());
    }
};

// Members are initialised in declaration order, so the objects the runner is built from must stay
// declared above it.
struct Fixture
{
    zolt::test::TempDir dir;
    RunContext run;
    ErrorLog log;
    StatusList status;
    FakeQueries queries;
    Recorder monitor;
    LayoutRunner runner{run, log, status, queries, monitor};
    FakeLayout layout;

    Fixture()
    {
        // An interval of zero reports every record, which is what gives the table its "done n"
        // line after each record.
        runner.setProgressInterval(0);
        // Flattens each status change into the same event list as the monitor: an added line
        // becomes "status open", and an update shows the icon as an int and the record count,
        // which is empty when nothing was written.
        status.setListener([this](int, const StatusLine &line, bool added) {
            monitor.events << (added ? QStringLiteral("status open")
                                     : QStringLiteral("status %1 %2")
                                           .arg(static_cast<int>(line.icon))
                                           .arg(line.records));
        });
    }
    QString path() const { return dir.filePath(QStringLiteral("Doc.xml")); }

    // Runs one layout into a fresh document and returns the bytes left on disk, or an empty array
    // if no file exists.
    QByteArray runToFile()
    {
        {
            // The inner scope destroys the writer before the file is read back; if run throws,
            // commit is skipped and the exception leaves this method.
            DocumentWriter doc(path(), QStringLiteral("http://t"));
            doc.beginRoot(QStringLiteral("aux:Doc"), QStringLiteral("doc"), {});
            runner.run(layout, QStringLiteral("Doc"), doc);
            doc.commit();
        }
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST(LayoutRunner, RunsStatusTitleRecordsAndCloseInOrder)
{
    // Each case gives the rows served, the full event sequence expected, the number of logged
    // errors and the number of codigo elements in the output.
    const struct
    {
        const char *what;
        bool sent;
        QList<QSqlRecord> rows;
        QStringList events;
        int errors;
        int written;
    } cases[] = {
        {"a record fails its check",
         true,
         {row("1", "A"), row("2", ""), row("3", "C")},
         {"status open", "title 9. TESTE", "start 0", "done 1", "done 2", "done 3", "layout done",
          "status 0 3"},
         1,
         3},
        {"all records pass",
         true,
         {row("1", "A")},
         {"status open", "title 9. TESTE", "start 0", "done 1", "layout done", "status 1 1"},
         0,
         1},
        // The line counts the records written, not those read.
        {"a record read is left out",
         true,
         {row("1", "A"), row("-2", "B"), row("3", "C")},
         {"status open", "title 9. TESTE", "start 0", "done 1", "done 2", "done 3", "layout done",
          "status 1 2"},
         0,
         2},
        {"every record read is left out",
         true,
         {row("-1", ""), row("-2", "B")},
         {"status open", "title 9. TESTE", "start 0", "done 1", "done 2", "layout done",
          "status 3 "},
         1,
         0},
        {"nothing found",
         true,
         {},
         {"status open", "title 9. TESTE", "layout done", "status 3 "},
         1,
         0},
        {"not sent this month",
         false,
         {row("1", "A")},
         {"status open", "title 9. TESTE", "layout done", "status 3 "},
         0,
         0},
    };
    // A fresh fixture per case keeps the events, the error log and the temporary directory from
    // leaking between cases.
    for (const auto &c : cases) {
        Fixture f;
        f.layout.sent = c.sent;
        f.queries.rows = c.rows;
        const QByteArray xml = f.runToFile();
        EXPECT_EQ(f.monitor.events, c.events) << c.what;
        EXPECT_EQ(static_cast<int>(f.log.entries().size()), c.errors) << c.what;
        // The export flag must be raised only when at least one record reached the document, for
        // example in the case with rows 1 and 3 but not in the case where every row starts with
        // "-".
        EXPECT_EQ(f.run.ARQUIVOEXPORTAR, c.written > 0) << c.what;
        // Exactly one query per sent layout, and none when query returned nothing.
        EXPECT_EQ(f.queries.calls, c.sent ? 1 : 0) << c.what;
        // Written counts only codigo elements, so a record that was read but skipped by write is
        // missing here even though it got a "done" line.
        EXPECT_EQ(xml.count("<aux:codigo>"), c.written) << c.what;
    }
}

TEST(LayoutRunner, CancelBetweenRecordsAbortsSilentlyAndLeavesNoDocument)
{
    Fixture f;
    f.queries.rows = {row("1", "A"), row("2", "B"), row("3", "C")};
    int pumps = 0;
    // The second pump happens while record 2 is processed, so records 1 and 2 report "done" and
    // record 3 is never reached.
    f.monitor.onEvents = [&] {
        if (++pumps == 2)
            f.run.Parar = true; // the user pressed "Cancelar" while record 2 was shown
    };
    EXPECT_THROW(f.runToFile(), SilentAbort);
    // No "layout done" and no closing status line: the abort leaves the layout before either is
    // reported.
    EXPECT_EQ(f.monitor.events,
              QStringList({"status open", "title 9. TESTE", "start 0", "done 1", "done 2"}));
    // Hidden files are listed too, so no partial or temporary document may remain after the writer
    // is dropped without commit.
    EXPECT_TRUE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(LayoutRunner, ThrottledProgressStillReportsTheLastRecord)
{
    Fixture f;
    // One hour in milliseconds, 3,600,000, so no intermediate progress can be due during the run
    // and only the forced final report should appear.
    f.runner.setProgressInterval(60 * 60 * 1000);
    for (int i = 0; i < 500; ++i)
        f.queries.rows << row(QString::number(i), "N");
    f.runToFile();
    // Exactly one "done" event, and it carries the full count of 500.
    EXPECT_EQ(f.monitor.events.filter("done ").join(','), "done 500");
}

TEST(LayoutRunner, LayoutThatLeavesAnElementOpenIsRefused)
{
    struct Leaky : FakeLayout
    {
        // Opens an element and never closes it, so the runner has to notice the unbalanced
        // document after write returns.
        void write(const QSqlRecord &, DocumentWriter &doc, const RunContext &) override
        {
            doc.beginElement(QStringLiteral("aberto"));
        }
    };
    Fixture f;
    Leaky leaky;
    f.queries.rows = {row("1", "A")};
    DocumentWriter doc(f.path(), QStringLiteral("http://t"));
    doc.beginRoot(QStringLiteral("aux:Doc"), QStringLiteral("doc"), {});
    EXPECT_THROW(f.runner.run(leaky, QStringLiteral("Doc"), doc), GenerationError);
}

// A character the document refuses names the record it came from, so the user finds it.
TEST(LayoutRunner, RefusedTextNamesItsRecord)
{
    struct Named : FakeLayout
    {
        void write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &) override
        {
            doc.textElement(QStringLiteral("nome"), r.value("NOME").toString());
        }
    };
    Fixture f;
    Named named;
    // A control character that XML 1.0 cannot hold; record 1 is written normally first, so the
    // error must name record 77 and not the first one.
    f.queries.rows = {row("1", "A"), row("77", QStringLiteral("SEM\x01NOME"))};
    DocumentWriter doc(f.path(), QStringLiteral("http://t"));
    doc.beginRoot(QStringLiteral("aux:Doc"), QStringLiteral("doc"), {});
    try {
        f.runner.run(named, QStringLiteral("Doc"), doc);
        FAIL() << "the record was written";
    } catch (const GenerationError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("XML não aceita")))
            << e.message().toStdString();
        // The suffix combines the layout's name() with the key column and the value taken from the
        // failing record.
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("Leiaute Teste, registro CODIGO = 77.")))
            << e.message().toStdString();
    }

    // A layout whose statement does not start with its key names the record by its key columns
    // (a commitment by its number and entity, not by the entity that all of them share).
    struct Keyed : Named
    {
        // The order given here is the order used in the message, not the order of the columns in
        // the record.
        QStringList keyColumns() const override { return {"NEMPG", "EMPRESA"}; }
    };
    QSqlRecord commitment;
    for (const char *column : {"EMPRESA", "NEMPG", "NOME"})
        commitment.append(QSqlField(QString::fromLatin1(column), QMetaType(QMetaType::QString)));
    commitment.setValue(0, QStringLiteral("1"));
    // The trailing space is expected to be trimmed, since the message shows "000123".
    commitment.setValue(1, QStringLiteral("000123 "));
    // 0x1F is another control character the document refuses.
    commitment.setValue(2, QStringLiteral("MATERIAL") + QChar(0x1F));
    Fixture g;
    Keyed keyed;
    g.queries.rows = {commitment};
    DocumentWriter other(g.path(), QStringLiteral("http://t"));
    other.beginRoot(QStringLiteral("aux:Doc"), QStringLiteral("doc"), {});
    try {
        g.runner.run(keyed, QStringLiteral("Doc"), other);
        FAIL() << "the record was written";
    } catch (const GenerationError &e) {
        EXPECT_TRUE(e.message().endsWith(
            QStringLiteral("Leiaute Teste, registro NEMPG = 000123, EMPRESA = 1.")))
            << e.message().toStdString();
    }
}

// Each record is written before the next one is read: a layout of any size holds one record.
TEST(LayoutRunnerStreaming, WritesEachRecordBeforeReadingTheNext)
{
    struct CountingCursor : RowCursor
    {
        int total = 0;
        int *read = nullptr;
        // Reads one row per call and counts it through the shared pointer, returning false once
        // total rows have been handed out.
        bool next(QSqlRecord &record) override
        {
            if (*read == total)
                return false;
            ++*read;
            record = row(QString::number(*read), QStringLiteral("N"));
            return true;
        }
    };
    struct Streaming : QueryRunner
    {
        int read = 0;
        // Loading the whole result into a list fails the test, so the runner must take the cursor
        // path.
        QList<QSqlRecord> select(const LayoutQuery &) override
        {
            ADD_FAILURE() << "the layout's rows were loaded all at once";
            return {};
        }
        std::unique_ptr<RowCursor> open(const LayoutQuery &) override
        {
            auto cursor = std::make_unique<CountingCursor>();
            cursor->total = 1000;
            // The cursor and the layout share this counter, so the layout can compare rows read
            // against rows written.
            cursor->read = &read;
            return cursor;
        }
    };
    struct Watching : FakeLayout
    {
        const int *read = nullptr;
        int written = 0;
        void write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run) override
        {
            ++written;
            // At the n-th write exactly n rows must have been read, which proves the runner never
            // reads ahead of the document.
            EXPECT_EQ(*read, written) << "rows read ahead of the document";
            FakeLayout::write(r, doc, run);
        }
    };
    zolt::test::TempDir dir;
    RunContext run;
    ErrorLog log;
    StatusList status;
    Streaming queries;
    // The base monitor is used as is, so this run reports progress to nothing.
    RunMonitor quiet;
    LayoutRunner runner(run, log, status, queries, quiet);
    Watching layout;
    layout.read = &queries.read;
    DocumentWriter doc(dir.filePath(QStringLiteral("Doc.xml")), QStringLiteral("http://t"));
    doc.beginRoot(QStringLiteral("aux:Doc"), QStringLiteral("doc"), {});
    runner.run(layout, QStringLiteral("Doc"), doc);
    doc.commit();
    EXPECT_EQ(layout.written, 1000);
    // The last status line must still count all 1000 records, even though they were never held in
    // memory together.
    EXPECT_EQ(status.lines().last().records, QStringLiteral("1000"));
}
