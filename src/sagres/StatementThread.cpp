/*
 * Runs a statement call where it is asked for, or, when the monitor keeps a window responsive, on
 * a thread started at the first call. run() hands that thread a pointer to the call under the
 * mutex and waits on m_finished in 30 ms slices, calling statementPending() between them. serve()
 * runs the call, stores what it threw and clears m_busy.
 */
#include "sagres/StatementThread.h"

#include "sagres/RunMonitor.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace zolt::sagres {

namespace {
// How often the window handles its input while a statement runs.
constexpr std::chrono::milliseconds kInputInterval{30};
} // namespace

StatementThread::StatementThread(RunMonitor &monitor) : m_monitor(monitor) {}

StatementThread::~StatementThread()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool StatementThread::offThread() const
{
    return m_monitor.keepsResponsive();
}

void StatementThread::run(const std::function<void()> &call)
{
    if (!m_monitor.keepsResponsive()) {
        call();
        return;
    }
    // The window's input reached the run's database again while a statement was under way.
    if (m_waiting)
        throw std::logic_error("a statement is already running for this generation run");
    if (!m_thread.joinable())
        m_thread = std::thread([this] { serve(); });

    m_waiting = true;
    std::unique_lock lock(m_mutex);
    // Only a pointer is handed over: call lives with the caller, which is why run() never returns
    // or unwinds before m_busy is cleared.
    m_call = &call;
    m_error = nullptr;
    m_busy = true;
    m_wake.notify_all();
    while (!m_finished.wait_for(lock, kInputInterval, [this] { return !m_busy; })) {
        lock.unlock();
        try {
            m_monitor.statementPending();
        } catch (...) {
            // The call still uses what the caller owns: it ends before anything unwinds.
            lock.lock();
            m_finished.wait(lock, [this] { return !m_busy; });
            m_waiting = false;
            throw;
        }
        lock.lock();
    }
    m_waiting = false;
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
}

void StatementThread::serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_call; });
        if (!m_call)
            return;
        const std::function<void()> *call = std::exchange(m_call, nullptr);
        lock.unlock();
        std::exception_ptr error;
        try {
            (*call)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_error = error;
        m_busy = false;
        m_finished.notify_all();
    }
}

} // namespace zolt::sagres
