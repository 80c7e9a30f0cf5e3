/*
 * Runs a trial attach on a detached thread and waits for it in 50 ms slices, so both the deadline
 * and a termination request are noticed. The thread owns copies of the target and the parameter
 * block plus a shared promise, so it may outlive the call that started it. Giving up, or
 * noteAbandonedCall, sets a process-wide flag that exitCode later reads to skip normal shutdown.
 */
#include "data/AttachProbe.h"

#include "data/DataLog.h"
#include "data/DatabaseError.h"
#include "data/DatabaseLockedError.h"
#include "data/ServerAnswerWatch.h"
#include "data/TerminationRequest.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

#include <ibase.h>

namespace zolt::data {

namespace {

// This flag is never cleared, so once set it lasts for the rest of the process.
std::atomic<bool> g_abandoned{false};
constexpr std::chrono::milliseconds kTerminationPoll{50};

// Builds a database parameter block: a version byte, then for each item a tag, one length byte and
// the bytes. Each value is cut to 255 bytes so that its length fits that single byte.
QByteArray attachParameters(const Credentials &credentials)
{
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    const auto add = [&dpb](char tag, const QByteArray &value) {
        dpb.append(tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    add(char(isc_dpb_user_name), credentials.user.toUtf8().left(255));
    add(char(isc_dpb_password), credentials.password.toUtf8().left(255));
    add(char(isc_dpb_lc_ctype), QByteArrayLiteral("UTF8"));
    return dpb;
}

} // namespace

int AttachProbe::limitSeconds()
{
    bool ok = false;
    // A value of "30" gives 30. "0", "900" or a non-number falls back to 15 with a warning, and an
    // unset variable falls back silently.
    const int configured = qEnvironmentVariableIntValue("ZOLT_LOCK_WAIT_SECONDS", &ok);
    if (ok && configured >= 1 && configured <= 600)
        return configured;
    if (qEnvironmentVariableIsSet("ZOLT_LOCK_WAIT_SECONDS"))
        qCWarning(lcData) << "ZOLT_LOCK_WAIT_SECONDS ignored (expected 1 to 600 seconds)";
    return 15;
}

void AttachProbe::ensureNotBlocked(const DatabaseLocation &location, const Credentials &credentials)
{
    const QByteArray target = location.connectionString().toUtf8();
    const QByteArray dpb = attachParameters(credentials);
    // Shared with the thread: when we stop waiting, the thread still owns what it reads.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    // The attach status is not inspected: the probe only learns that the call returned. An attach
    // that succeeds is detached at once, so the probe leaves no handle open.
    std::thread([target, dpb, done] {
        ISC_STATUS_ARRAY status{};
        isc_db_handle db = 0;
        if (isc_attach_database(status, 0, target.constData(), &db, short(dpb.size()),
                                dpb.constData()) == 0)
            isc_detach_database(status, &db);
        // The promise is fulfilled whether the attach succeeded or failed, so both outcomes make
        // the wait below return normally.
        done->set_value();
    }).detach();
    // A server that does not answer is waited for as long as any of its answers; the engine's
    // own lock table as long as a lock.
    const int seconds = location.isServer() ? ServerAnswerWatch::limitSeconds() : limitSeconds();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Ctrl+C is seen while the attach waits.
    while (!TerminationRequest::requested()) {
        // Each wait lasts at most 50 ms, so a 15 second limit means about 300 polls.
        if (finished.wait_for(kTerminationPoll) == std::future_status::ready)
            return;
        if (std::chrono::steady_clock::now() < deadline)
            continue;
        // The flag is set before throwing because the thread is still blocked inside the engine.
        g_abandoned = true;
        qCWarning(lcData) << "attach to" << location.connectionString() << "still waiting after"
                          << seconds << "s; giving up";
        throw DatabaseLockedError(location.isServer()
                                      ? ServerAnswerWatch::noAnswerText(location.host(), seconds)
                                      : blockedMessage(location, seconds));
    }
    // Reached only on a termination request. The thread may still be waiting, so the call is
    // marked abandoned here too.
    g_abandoned = true;
    throw DatabaseError(QStringLiteral("Conexão com o banco de dados \"%1\" interrompida.")
                            .arg(location.connectionString()));
}

void AttachProbe::noteAbandonedCall()
{
    g_abandoned = true;
}

bool AttachProbe::attachAbandoned()
{
    return g_abandoned;
}

int AttachProbe::exitCode(int code)
{
    // When no call was abandoned, the code goes back to main for a normal return.
    if (!g_abandoned)
        return code;
    qCWarning(lcData) << "ending without the engine's clean-up: an attach is still waiting";
    // std::_Exit skips atexit handlers and static destructors, so buffered output is flushed by
    // hand first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

QString AttachProbe::blockedMessage(const DatabaseLocation &location, int seconds)
{
    return QStringLiteral("O banco de dados \"%1\" não respondeu em %2 segundos: outro programa "
                          "que usa o Firebird o mantém bloqueado (um processo parado ou "
                          "travado com o banco aberto). Feche os outros programas que usam este "
                          "banco (ou encerre o processo travado) e tente de novo.")
        .arg(location.connectionString())
        .arg(seconds);
}

QString AttachProbe::lockMessage(const DatabaseLocation &location, const QString &engineText)
{
    // The engine text is matched case-insensitively. Any other text gives an empty string, so the
    // caller keeps the engine's own message.
    if (!engineText.contains(QLatin1String("incompatible with current"), Qt::CaseInsensitive) &&
        !engineText.contains(QLatin1String("\"lock\" operation"), Qt::CaseInsensitive))
        return QString();
    return QStringLiteral("O banco de dados \"%1\" está aberto por outra instância do Firebird "
                          "de outro tipo (por exemplo um servidor Firebird em modo Super, ou um "
                          "programa com outra pasta de travas). Abra o banco pelo servidor "
                          "(Servidor=... no ZOLT.INI) ou feche o outro programa e tente de novo.")
        .arg(location.connectionString());
}

} // namespace zolt::data
