#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace zolt::sagres {

class RunMonitor;

// A statement blocks the thread that runs it until the engine answers; on the window's thread
// that would keep "Cancelar" from being seen until a long query is over. When the monitor keeps
// a window responsive, run() hands the call to a thread of its own and, while the call lasts,
// lets the window handle its input every few hundredths of a second; the click then raises the
// run's cancel, the statement canceller stops the statement, and the call fails with the
// engine's error. Otherwise (command line, tests) the call runs where it is.
//
// The calling thread makes no database call while one runs here: run() does not return before
// the call has ended, and a second run() from inside the window's input is refused.
class StatementThread
{
public:
    explicit StatementThread(RunMonitor &monitor);
    ~StatementThread();
    StatementThread(const StatementThread &) = delete;
    StatementThread &operator=(const StatementThread &) = delete;

    // Whether calls run on the thread of their own.
    bool offThread() const;
    // Runs call and rethrows what it threw.
    void run(const std::function<void()> &call);

private:
    void serve();

    RunMonitor &m_monitor;
    std::mutex m_mutex;
    std::condition_variable m_wake;     // a call or the end for the worker
    std::condition_variable m_finished; // the call's end for the caller
    const std::function<void()> *m_call = nullptr;
    std::exception_ptr m_error;
    bool m_busy = false;
    bool m_stop = false;
    bool m_waiting = false; // touched by the calling thread only
    std::thread m_thread;
};

} // namespace zolt::sagres
