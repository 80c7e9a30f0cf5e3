/*
 * Bounds how long a table-changing statement may stay inside the engine. The constructor
 * recognises a write from its SQL text, takes the connection's engine handle and arms a deadline
 * with one shared watchdog. The watchdog thread cancels the statement on that handle once the
 * deadline passes and marks the entry fired. After running the statement, the caller calls
 * expired(), which disarms and reports whether the cut happened, clearing a cancel that came too
 * late. Arming and disarming share the watchdog's map and mutex, so statements on several threads
 * can be watched at once.
 */
#include "data/WriteWatch.h"

#include "data/EngineHandle.h"
#include "data/LockTimeoutTransaction.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace zolt::data {

namespace {

using Clock = std::chrono::steady_clock;

// Read when each WriteWatch is built, so a change applies only to watches armed afterwards.
std::atomic<int> g_limitSeconds{5};

// One thread for the whole program watches the armed statements' deadlines and cancels, on its
// connection, a statement whose deadline passed. Arming costs a lock and a map insertion, not a
// thread per statement.
class Watchdog
{
public:
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Starts the watch thread on the first arming. Tokens count up from 1, so 0 never names an
    // entry. The wake-up makes the thread recompute its earliest deadline in case this one comes
    // sooner than the one it waits for.
    std::uint64_t arm(isc_db_handle handle, Clock::time_point deadline)
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { watch(); });
        const std::uint64_t token = ++m_next;
        m_armed.emplace(token, Armed{handle, deadline, false});
        m_wake.notify_all();
        return token;
    }

    // Whether the cancel was sent; the entry is gone afterwards.
    bool disarm(std::uint64_t token, isc_db_handle *handle)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_armed.find(token);
        if (it == m_armed.end())
            return false;
        const bool fired = it->second.fired;
        *handle = it->second.handle;
        m_armed.erase(it);
        return fired;
    }

private:
    struct Armed
    {
        isc_db_handle handle;
        Clock::time_point deadline;
        bool fired;
    };

    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            Armed *earliest = nullptr;
            for (auto &[token, armed] : m_armed) {
                if (!armed.fired && (!earliest || armed.deadline < earliest->deadline))
                    earliest = &armed;
            }
            if (!earliest) {
                m_wake.wait(lock);
                continue;
            }
            // A copy: the entry may be disarmed and gone while this waits.
            const Clock::time_point deadline = earliest->deadline;
            if (Clock::now() < deadline) {
                m_wake.wait_until(lock, deadline);
                continue;
            }
            ISC_STATUS_ARRAY status{};
            // The cancel goes to the connection handle and so hits whatever statement runs on it
            // at that moment; disarm clears one that arrives after the statement ended.
            fb_cancel_operation(status, &earliest->handle, fb_cancel_raise);
            earliest->fired = true;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<std::uint64_t, Armed> m_armed;
    std::uint64_t m_next = 0;
    bool m_stop = false;
    std::thread m_thread;
};

Watchdog &watchdog()
{
    static Watchdog instance;
    return instance;
}

} // namespace

// UPDATE OR INSERT INTO is tried before plain UPDATE, so its table is captured rather than the
// word OR; a SELECT or any other statement does not match and gives an empty name.
QString WriteWatch::writtenTable(const QString &sql)
{
    // Leading comments are skipped; the table is a plain or a quoted identifier.
    static const QRegularExpression write(
        QStringLiteral(R"(^\s*(?:(?:--[^\n]*\n|/\*.*?\*/)\s*)*)"
                       R"((?:INSERT\s+INTO|UPDATE\s+OR\s+INSERT\s+INTO|MERGE\s+INTO|DELETE\s+FROM|)"
                       R"(UPDATE)\s+("(?:[^"]|"")+"|[A-Za-z][A-Za-z0-9_$]*))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = write.match(sql);
    if (!match.hasMatch())
        return {};
    QString table = match.captured(1);
    if (table.startsWith(QLatin1Char('"')))
        return table.mid(1, table.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return table.toUpper();
}

int WriteWatch::limitSeconds()
{
    return g_limitSeconds.load();
}

void WriteWatch::setLimitSeconds(int seconds)
{
    // Kept between 1 and 600 seconds: 0 becomes 1 and 900 becomes 600.
    g_limitSeconds.store(std::clamp(seconds, 1, 600));
}

// m_seconds is fixed here, so lockedText reports the limit this statement ran under. No table, or
// no engine handle from the driver, leaves the watch unarmed with token 0.
WriteWatch::WriteWatch(const QSqlDriver *driver, const QString &sql)
    : m_table(writtenTable(sql)), m_seconds(limitSeconds())
{
    if (m_table.isEmpty())
        return;
    const std::optional<isc_db_handle> handle = engineHandle(driver);
    if (!handle)
        return;
    m_token = watchdog().arm(*handle, Clock::now() + std::chrono::seconds(m_seconds));
}

WriteWatch::~WriteWatch()
{
    disarm();
}

void WriteWatch::disarm()
{
    if (!m_token)
        return;
    isc_db_handle handle = 0;
    m_expired = watchdog().disarm(m_token, &handle);
    // Zeroed so that expired() followed by the destructor disarms only once, and the first answer
    // stays in m_expired.
    m_token = 0;
    if (m_expired) {
        // Disabling and enabling again drops a cancel that no statement received.
        ISC_STATUS_ARRAY status{};
        fb_cancel_operation(status, &handle, fb_cancel_disable);
        fb_cancel_operation(status, &handle, fb_cancel_enable);
    }
}

bool WriteWatch::expired()
{
    disarm();
    return m_expired;
}

QString WriteWatch::lockedText() const
{
    return LockTimeoutTransaction::lockedText(m_table, m_seconds);
}

} // namespace zolt::data
