#include "sagres/StatementThread.h"
#include "app/QtRunMonitor.h"
#include "data/DatabaseError.h"
#include "data/StatementCanceller.h"
#include "sagres/RunMonitor.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/SuiteLookup.h"

#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;

namespace {

// Counted without an index over the system table of types (some hundreds of rows) four times
// over: billions of rows, many minutes on any machine, far beyond this test's time limit. The
// count is made when the row is fetched.
const QString kEndless =
    QStringLiteral("SELECT COUNT(*) FROM RDB$TYPES A, RDB$TYPES B, RDB$TYPES C, RDB$TYPES D");

// The generation window's monitor with its "Cancelar": a click raises the run's cancel, which
// the statement canceller watches, as in a generation run.
class StatementThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        m_db = std::make_unique<test::CreatedDatabase>(QStringLiteral("statements.fdb"),
                                                       QStringList{});
        m_cancelar.setText(QStringLiteral("Cancelar"));
        QObject::connect(&m_cancelar, &QPushButton::clicked, [this] { m_parar = true; });
    }

    std::unique_ptr<test::CreatedDatabase> m_db;
    QPushButton m_cancelar;
    std::atomic<bool> m_parar{false};
    app::QtRunMonitor m_monitor{nullptr, nullptr, nullptr};
};

} // namespace

// A click on "Cancelar" while a statement of the run is inside the engine is seen at once: the
// statement stops with the engine's error instead of running on, for the layouts' cursor and
// for the checks' lookups alike.
TEST_F(StatementThreadTest, CancelarStopsAStatementThatWouldRunForMinutes)
{
    ASSERT_TRUE(m_monitor.keepsResponsive());
    const struct
    {
        const char *name;
        std::function<void(sagres::StatementThread &)> read;
    } cases[] = {
        {"cursor of a layout",
         [this](sagres::StatementThread &thread) {
             sagres::SqlQueryRunner runner(m_db->db(), &thread);
             auto cursor = runner.open({kEndless, {}});
             QSqlRecord row;
             cursor->next(row);
         }},
        {"lookup of a check",
         [this](sagres::StatementThread &thread) {
             sagres::SuiteLookup(m_db->db(), &thread).scalar(kEndless);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_parar = false;
        sagres::StatementThread thread(m_monitor);
        data::StatementCanceller canceller(
            m_db->db(), [this] { return m_parar.load(); }, 50);
        QTimer::singleShot(300, &m_cancelar, &QPushButton::click);
        EXPECT_THROW(c.read(thread), data::DatabaseError);
        EXPECT_TRUE(m_parar.load()) << "the click was handled while the statement ran";
        EXPECT_TRUE(canceller.fired());
    }
    // The connection serves the next statement normally.
    sagres::StatementThread thread(m_monitor);
    EXPECT_EQ(sagres::SuiteLookup(m_db->db(), &thread)
                  .scalar(QStringLiteral("SELECT 7 FROM RDB$DATABASE"))
                  .toInt(),
              7);
}

// With the generation window as the input scope, a click elsewhere (another window would use
// the connection the statement holds) is dropped while the statement runs; "Cancelar", inside
// the window, still gets through.
TEST_F(StatementThreadTest, OnlyTheWindowGetsInputWhileAStatementRuns)
{
    QWidget window;
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), &window);
    QObject::connect(cancelar, &QPushButton::clicked, [this] { m_parar = true; });
    QPushButton elsewhere(QStringLiteral("Outra janela"));
    bool elsewhereClicked = false;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&] { elsewhereClicked = true; });
    window.show();
    elsewhere.show();
    m_monitor.setInputScope(&window);

    sagres::StatementThread thread(m_monitor);
    data::StatementCanceller canceller(
        m_db->db(), [this] { return m_parar.load(); }, 50);
    QTimer::singleShot(150, &elsewhere, [&] { QTest::mouseClick(&elsewhere, Qt::LeftButton); });
    // A menu command of the main window, by its shortcut, typed in the window.
    auto *menuCommand = new QAction(&elsewhere);
    menuCommand->setShortcut(Qt::CTRL | Qt::Key_N);
    menuCommand->setShortcutContext(Qt::ApplicationShortcut);
    elsewhere.addAction(menuCommand);
    bool commandRan = false;
    QObject::connect(menuCommand, &QAction::triggered, [&] { commandRan = true; });
    QTimer::singleShot(250, &window,
                       [&] { QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier); });
    QTimer::singleShot(400, cancelar, [cancelar] { QTest::mouseClick(cancelar, Qt::LeftButton); });
    EXPECT_THROW(sagres::SuiteLookup(m_db->db(), &thread).scalar(kEndless), data::DatabaseError);
    EXPECT_TRUE(m_parar.load());
    EXPECT_FALSE(elsewhereClicked);
    EXPECT_FALSE(commandRan);

    // Between statements every window gets its input again.
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    EXPECT_TRUE(elsewhereClicked);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(commandRan) << "the shortcut reaches its command between statements";
}

// Statements that end by themselves give every row, in order, through the thread: the cursor
// reads in batches, and a batch boundary neither loses nor repeats a row; an engine error
// still comes back as the database error.
TEST_F(StatementThreadTest, RowsAndErrorsComeBackThroughTheThread)
{
    sagres::StatementThread thread(m_monitor);
    sagres::SqlQueryRunner runner(m_db->db(), &thread);
    const QString numbers =
        QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL "
                       "SELECT I + 1 FROM N WHERE I < ?) SELECT I FROM N");
    for (int count : {0, 1, 255, 256, 257, 1000}) {
        SCOPED_TRACE(count);
        auto cursor = runner.open({numbers, {count}});
        QSqlRecord row;
        int expected = 1;
        const int last = count == 0 ? 1 : count; // the anchor row is always there
        while (cursor->next(row))
            EXPECT_EQ(row.value(0).toInt(), expected++);
        EXPECT_EQ(expected - 1, last);
        EXPECT_FALSE(cursor->next(row));
    }
    EXPECT_EQ(sagres::SuiteLookup(m_db->db(), &thread)
                  .column(QStringLiteral("SELECT I FROM (") + numbers + QStringLiteral(")"), {3})
                  .size(),
              3);
    EXPECT_THROW(runner.open({QStringLiteral("SELECT NO_SUCH_COLUMN FROM RDB$DATABASE"), {}}),
                 data::DatabaseError);
    EXPECT_THROW(sagres::SuiteLookup(m_db->db(), &thread)
                     .execute(QStringLiteral("UPDATE NO_SUCH_TABLE SET X = 1")),
                 data::DatabaseError);
}
