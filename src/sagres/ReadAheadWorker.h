#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace zolt::sagres {

// One thread that makes a runner's calls into the database engine, one at a time and in the
// order they were handed over. A cursor hands it the fetch of its next rows and goes on writing
// the rows it already has: the engine reads while the document is written. Every call of the
// runner goes through here once the thread exists, so the connection is never used by two
// threads at the same time.
class ReadAheadWorker
{
public:
    ReadAheadWorker();
    // Waits for the calls already handed over, then ends the thread.
    ~ReadAheadWorker();
    ReadAheadWorker(const ReadAheadWorker &) = delete;
    ReadAheadWorker &operator=(const ReadAheadWorker &) = delete;

    // Queues call and returns at once; the future ends with it and rethrows what it threw. An
    // urgent call (one the caller will wait for soon, such as the next rows of a statement
    // being written) goes before the others still waiting, such as a statement to start.
    std::future<void> post(std::function<void()> call, bool urgent = false);
    // Runs call before the calls that are not urgent and rethrows what it threw.
    void run(std::function<void()> call) { post(std::move(call), true).get(); }

private:
    void serve();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<void()>> m_urgent;
    std::deque<std::packaged_task<void()>> m_calls;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace zolt::sagres
