#include "data/ServerAnswerWatch.h"

#include "data/AttachProbe.h"
#include "data/DataLog.h"

#include <QMutex>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zolt::data {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kProbeInterval{1000};
constexpr std::chrono::milliseconds kJudgeInterval{100};

std::atomic<int> g_limitSeconds{30};

// The message of the last watch that gave up, for the errors that follow.
QMutex g_silenceLock;
QString g_silence;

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
    return dpb;
}

} // namespace

// What the prober (a thread that may stay inside the client library for ever) shares with the
// watch; it outlives the watch when the prober is left waiting.
struct ServerAnswerWatch::Shared
{
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    Clock::time_point lastAnswer = Clock::now();
    bool blind = false;    // no probe could be attached: the watch never judges
    bool finished = false; // the prober is gone
    std::atomic<bool> gaveUp{false};
    QByteArray target;
    QByteArray dpb;
    QString server;
};

ServerAnswerWatch::ServerAnswerWatch(const DatabaseLocation &location,
                                     const Credentials &credentials, isc_db_handle watched)
    : m_shared(std::make_shared<Shared>()), m_watched(watched)
{
    m_shared->target = location.connectionString().toUtf8();
    m_shared->dpb = attachParameters(credentials);
    m_shared->server = location.host();
    std::thread([shared = m_shared] { probe(shared); }).detach();
    m_judge = std::thread([this] { judge(); });
}

ServerAnswerWatch::~ServerAnswerWatch()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
    }
    m_shared->wake.notify_all();
    if (m_judge.joinable())
        m_judge.join();
    // A prober between two questions ends at once; one that waits for a silent server cannot.
    std::unique_lock lock(m_shared->mutex);
    if (!m_shared->wake.wait_for(lock, std::chrono::seconds(2),
                                 [this] { return m_shared->finished; }))
        AttachProbe::noteAbandonedCall();
}

bool ServerAnswerWatch::gaveUp() const
{
    return m_shared->gaveUp.load();
}

void ServerAnswerWatch::judge()
{
    std::unique_lock lock(m_shared->mutex);
    while (!m_shared->stop) {
        m_shared->wake.wait_for(lock, kJudgeInterval);
        if (m_shared->stop)
            return;
        const int seconds = limitSeconds();
        if (m_shared->blind || Clock::now() - m_shared->lastAnswer < std::chrono::seconds(seconds))
            continue;
        {
            const QMutexLocker silence(&g_silenceLock);
            g_silence = noAnswerText(m_shared->server, seconds);
        }
        qCWarning(lcData) << "server" << m_shared->server << "gave no answer for" << seconds
                          << "s; closing the connection";
        m_shared->gaveUp = true;
        // The prober stays inside the client library: the process must not wait for it.
        AttachProbe::noteAbandonedCall();
        ISC_STATUS_ARRAY status{};
        fb_cancel_operation(status, &m_watched, fb_cancel_abort);
        return;
    }
}

// Asks the server for a trifle every second; each answer is noted.
void ServerAnswerWatch::probe(const std::shared_ptr<Shared> &shared)
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, shared->target.constData(), &db, short(shared->dpb.size()),
                            shared->dpb.constData()) != 0) {
        // A server that refuses a second attachment answered all the same; without a probe
        // the watch cannot judge, and it never closes a connection on a guess.
        std::lock_guard lock(shared->mutex);
        shared->blind = true;
        shared->finished = true;
        shared->wake.notify_all();
        return;
    }
    const char items[] = {isc_info_attachment_id, isc_info_end};
    char answer[32];
    std::unique_lock lock(shared->mutex);
    while (!shared->stop) {
        shared->lastAnswer = Clock::now();
        shared->wake.wait_for(lock, kProbeInterval);
        if (shared->stop)
            break;
        lock.unlock();
        const bool answered = isc_database_info(status, &db, short(sizeof items), items,
                                                short(sizeof answer), answer) == 0;
        lock.lock();
        if (!answered)
            break;
    }
    lock.unlock();
    isc_detach_database(status, &db);
    lock.lock();
    shared->finished = true;
    shared->wake.notify_all();
}

int ServerAnswerWatch::limitSeconds()
{
    return g_limitSeconds.load();
}

void ServerAnswerWatch::setLimitSeconds(int seconds)
{
    g_limitSeconds.store(std::clamp(seconds, 1, 600));
}

QString ServerAnswerWatch::explain(const QString &engineText)
{
    const QMutexLocker silence(&g_silenceLock);
    if (g_silence.isEmpty())
        return QString();
    for (const char *broken :
         {"Error reading data from the connection", "Error writing data to the connection",
          "connection shutdown", "connection lost to database", "invalid database handle"}) {
        if (engineText.contains(QLatin1String(broken), Qt::CaseInsensitive))
            return g_silence;
    }
    return QString();
}

QString ServerAnswerWatch::noAnswerText(const QString &server, int seconds)
{
    return QStringLiteral("O servidor %1 não responde há %2 segundos: ele está parado, travado "
                          "ou fora da rede. A operação foi interrompida sem deixar arquivo pela "
                          "metade; verifique o servidor Firebird e tente de novo.")
        .arg(server)
        .arg(seconds);
}

} // namespace zolt::data
