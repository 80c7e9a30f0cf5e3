/*
 * Exercises how ZoltApplication's event loop and app::ErrorBoundary deal with exceptions from
 * slots and event handlers. main builds the single ZoltApplication on the offscreen platform and
 * stores it in a global before any test runs. The fixture installs a TfrmAppException backed by a
 * ScriptedPrompter for each test, so shown messages can be read back. Failing throws from event()
 * on custom event types and counts kCount events, which proves the loop kept dispatching after a
 * failure. exec() results tell the outcomes apart: 0 for a normal quit, kEndedAfterDeadlock after
 * endProgram, and 99 when a five-second watchdog had to stop a stuck loop.
 */
#include "app/ZoltApplication.h"
#include "app/ErrorBoundary.h"
#include "shell/AppException.h"
#include "shell/ScriptedPrompter.h"
#include "shell/TfrmAppException.h"
#include "shell/config/FolderCreationError.h"

#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::shell;

namespace {

// Set in main before RUN_ALL_TESTS, so every test may dereference it.
app::ZoltApplication *application = nullptr;

// Custom types sit above QEvent::User so they cannot clash with Qt's own event types.
const auto kThrow = QEvent::Type(QEvent::User + 1);
const auto kDeadlock = QEvent::Type(QEvent::User + 2);
const auto kCount = QEvent::Type(QEvent::User + 3);

// An object whose event handlers fail the way window code can.
class Failing : public QObject
{
public:
    int delivered = 0;

protected:
    // Throws straight out of event(), so these failures reach the application's dispatch without
    // passing through any ErrorBoundary.
    bool event(QEvent *event) override
    {
        if (event->type() == kThrow)
            throw AppException(ErrorKind::Other, QStringLiteral("Disco cheio"));
        if (event->type() == kDeadlock)
            throw AppException::endProgram();
        if (event->type() == kCount) {
            ++delivered;
            return true;
        }
        return QObject::event(event);
    }
};

class EventLoopEdge : public ::testing::Test
{
protected:
    // Installed per test and cleared in TearDown, so the application never keeps a pointer to a
    // destroyed fixture's handler.
    void SetUp() override { application->setExceptionHandler(&handler); }
    void TearDown() override { application->setExceptionHandler(nullptr); }

    ScriptedPrompter prompter;
    // Declared after prompter because members are built in declaration order, and the handler
    // takes the prompter in its constructor.
    TfrmAppException handler{prompter, SupportTexts{}};
};

} // namespace

// Slots run through the boundary: each failure shows one message and the loop goes on.
TEST_F(EventLoopEdge, BoundaryShowsOneMessageAndGoesOn)
{
    Failing target;
    // Zero-delay single shots fire in the order they were queued: the two guarded failures run
    // first, then the two count posts.
    QTimer::singleShot(0, &target, app::ErrorBoundary::guard([] {
                           throw AppException(ErrorKind::Other, QStringLiteral("Disco cheio"));
                       }));
    QTimer::singleShot(0, &target, app::ErrorBoundary::guard([] {
                           throw config::FolderCreationError(QStringLiteral("C:\\ZOLT_8\\RTM\\"));
                       }));
    QTimer::singleShot(0, &target,
                       [&] { QCoreApplication::postEvent(&target, new QEvent(kCount)); });
    QTimer::singleShot(0, &target, [&] {
        QCoreApplication::postEvent(&target, new QEvent(kCount));
        // Queued behind the second kCount, so both counts are delivered before exec() returns 0.
        QCoreApplication::postEvent(application, new QEvent(QEvent::Quit));
    });
    EXPECT_EQ(application->exec(), 0);

    EXPECT_EQ(prompter.texts(),
              (QStringList{QStringLiteral("O seguinte erro ocorreu.\rErro:Disco cheio"),
                           QStringLiteral("O seguinte erro ocorreu.\rErro:Não é possível criar o "
                                          "diretório: C:\\ZOLT_8\\RTM\\")}));
    // Two deliveries from the two kCount posts; a stalled loop would leave fewer.
    EXPECT_EQ(target.delivered, 2);
}

// A failure handed over as a value (a run's result) gets the same message.
TEST_F(EventLoopEdge, ReportedFailureShowsItsMessage)
{
    // No event loop is needed: report shows the message for an exception_ptr at once.
    app::ErrorBoundary::report(
        std::make_exception_ptr(AppException(ErrorKind::Other, QStringLiteral("Disco cheio"))));
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("O seguinte erro ocorreu.\rErro:Disco cheio")});
    EXPECT_TRUE(app::ErrorBoundary::run([] {}));
    // run returns true when the callable completes and false when it throws, here an abort.
    EXPECT_FALSE(app::ErrorBoundary::run([] { throw AppException::abort(); }));
}

// What slips past a boundary is a fault of ours: it is logged, not shown, and the loop goes on.
TEST_F(EventLoopEdge, EscapedErrorIsOnlyLogged)
{
    // Static because a capture-less lambda is needed to convert to the QtMessageHandler function
    // pointer, and it must still reach the list.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
    Failing target;
    QTimer::singleShot(0, &target, [&] {
        // Thrown from event() outside any boundary, so it must be logged rather than shown.
        QCoreApplication::postEvent(&target, new QEvent(kThrow));
        QCoreApplication::postEvent(&target, new QEvent(kCount));
        QCoreApplication::postEvent(application, new QEvent(QEvent::Quit));
    });
    // If the loop got stuck, this makes exec() return 99, so the test fails instead of hanging.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, application, [] { QCoreApplication::exit(99); });
    stop.start(5000);
    EXPECT_EQ(application->exec(), 0);
    // Restored before the assertions, so a failed check cannot leave later logging captured.
    qInstallMessageHandler(previous);

    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(target.delivered, 1);
    // Exactly one log entry, the escaped error; the following kCount and Quit add none.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().contains(QStringLiteral("Disco cheio")))
        << logged.first().toStdString();
}

TEST_F(EventLoopEdge, DeadlockEndsTheEventLoopSilently)
{
    // Covers endProgram both from a guarded slot and raw from event(); both must end the loop with
    // the same code.
    for (const bool throughBoundary : {true, false}) {
        Failing target;
        if (throughBoundary)
            QTimer::singleShot(0, &target,
                               app::ErrorBoundary::guard([] { throw AppException::endProgram(); }));
        else
            QCoreApplication::postEvent(&target, new QEvent(kDeadlock));
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, application, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        // kEndedAfterDeadlock rather than 0 or the watchdog's 99 shows the loop ended because of
        // endProgram.
        EXPECT_EQ(application->exec(), app::ZoltApplication::kEndedAfterDeadlock)
            << throughBoundary;
        EXPECT_TRUE(prompter.shown().isEmpty());
    }
}

TEST_F(EventLoopEdge, CancelShowsNothing)
{
    Failing target;
    QTimer::singleShot(0, &target, app::ErrorBoundary::guard([] { throw AppException::abort(); }));
    // Queued after the aborting slot, so the loop quits normally once the abort has been handled.
    QTimer::singleShot(0, application, &QCoreApplication::quit);
    EXPECT_EQ(application->exec(), 0);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

int main(int argc, char **argv)
{
    // Must be set before the application object is built, so the offscreen platform is used and no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app::ZoltApplication app(argc, argv);
    application = &app;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
