#pragma once

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zolt::data {

// While the program waits inside the database engine (a long query, a row another user holds),
// its own thread cannot see "Cancelar" or Ctrl+C. This watcher looks at a condition from a
// thread of its own a few times a second and, once it turns true, asks the engine to cancel
// what runs on the connection: the waiting statement then fails at once with the engine's
// "cancelled" error, which the caller reads as the user's cancel. The engine drops a cancel
// that comes between two statements, so it is asked again at every look while the condition
// holds.
//
// A cancel that reaches the engine while no statement runs would fail the next unrelated one;
// the destructor clears it, so the connection is clean for the next action.
class StatementCanceller
{
public:
    StatementCanceller(const QSqlDatabase &database, std::function<bool()> shouldCancel,
                       int pollMilliseconds = 100);
    ~StatementCanceller();
    StatementCanceller(const StatementCanceller &) = delete;
    StatementCanceller &operator=(const StatementCanceller &) = delete;

    // The cancel was sent to the engine.
    bool fired() const { return m_fired.load(); }

private:
    void watch();

    void *m_handle = nullptr; // isc_db_handle of the connection, or null
    std::function<bool()> m_shouldCancel;
    int m_pollMs;
    std::atomic<bool> m_fired{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace zolt::data
