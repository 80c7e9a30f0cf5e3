/*
 * Runs handed-over calls on one thread started at construction. post() wraps each call in a
 * packaged task queued under the mutex, serve() takes urgent tasks before the others, and the
 * destructor sets m_stop and joins only after both queues have drained.
 */
#include "sagres/ReadAheadWorker.h"

namespace zolt::sagres {

ReadAheadWorker::ReadAheadWorker() : m_thread([this] { serve(); }) {}

ReadAheadWorker::~ReadAheadWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

std::future<void> ReadAheadWorker::post(std::function<void()> call, bool urgent)
{
    std::packaged_task<void()> task(std::move(call));
    std::future<void> done = task.get_future();
    {
        std::lock_guard lock(m_mutex);
        (urgent ? m_urgent : m_calls).push_back(std::move(task));
    }
    m_wake.notify_all();
    return done;
}

void ReadAheadWorker::serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_urgent.empty() || !m_calls.empty(); });
        // Plain calls wait while any urgent one is queued; with both queues empty only m_stop can
        // have ended the wait, so an empty queue here means stop.
        std::deque<std::packaged_task<void()>> &queue = m_urgent.empty() ? m_calls : m_urgent;
        if (queue.empty())
            return; // stopping, and nothing left to do
        std::packaged_task<void()> task = std::move(queue.front());
        queue.pop_front();
        // The lock is released while the task runs so that post() can queue more meanwhile.
        lock.unlock();
        task(); // what it throws goes to its future
        lock.lock();
    }
}

} // namespace zolt::sagres
