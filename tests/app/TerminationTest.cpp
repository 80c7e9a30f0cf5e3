#include "DemoWorkspaceSuite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

using namespace zolt;

namespace {

using DesktopTermination = test::DemoWorkspaceSuite;

// The program used to hold on for minutes; this bound only tells ending from hanging, with room
// for a loaded machine (how promptly it goes is printed, not judged).
constexpr int kLimitMs = 15000;

} // namespace

// The system's request to end (a log-off, a kill) ends the desktop program promptly whatever it
// is doing: at rest, with a window open, in the middle of a delivery. It used to close its
// windows and then spin in the engine's clean-up for minutes, holding the database.
TEST_F(DesktopTermination, SigtermEndsTheProgramInEveryState)
{
    for (const char *state : {"idle", "window", "run"}) {
        SCOPED_TRACE(state);
        const QString out = filePath(QStringLiteral("saida-") + QLatin1String(state));
        QDir().mkpath(out);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZOLT_HOME"), workspace());
        env.insert(QStringLiteral("ZOLT_TEST_STATE"), QLatin1String(state));
        env.insert(QStringLiteral("ZOLT_TEST_OUT"), out);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZOLT_STATE_DRIVER),
                      {QStringLiteral("ok"), QStringLiteral("ana")});
        ASSERT_TRUE(program.waitForStarted(10000));
        QByteArray said;
        while (!said.contains("ready") && program.waitForReadyRead(60000))
            said += program.readAllStandardOutput();
        ASSERT_TRUE(said.contains("ready")) << program.readAllStandardError().toStdString();

        QElapsedTimer clock;
        clock.start();
        program.terminate(); // SIGTERM
        const bool ended = program.waitForFinished(kLimitMs);
        const qint64 took = clock.elapsed();
        if (!ended) {
            program.kill();
            program.waitForFinished(10000);
        }
        EXPECT_TRUE(ended) << "still running " << took << " ms after SIGTERM";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        std::printf("[ %s ] ended %lld ms after SIGTERM\n", state, static_cast<long long>(took));
    }
}
