#pragma once

#include <atomic>
#include <thread>

namespace zolt::cli {

// Ctrl+C ends the tool within a second, whatever the database does. The run sees the request
// and stops in order (cancel, documents discarded, exit code 130) when the engine answers its
// cancel; a server that is stopped or gone never answers, and the thread inside the engine
// waits for it. So once the request is seen, the tool has `graceMilliseconds` to end on its
// own; after that it says "Interrompido." and ends at once with code 130. Nothing is left half
// done by that: a document is written to a temporary file that the next run removes, and the
// server rolls back the transaction of a connection that went away.
class InterruptDeadline
{
public:
    explicit InterruptDeadline(int graceMilliseconds = 600);
    // The tool ended on its own: the deadline no longer applies.
    ~InterruptDeadline();
    InterruptDeadline(const InterruptDeadline &) = delete;
    InterruptDeadline &operator=(const InterruptDeadline &) = delete;

private:
    void watch();

    int m_graceMs;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace zolt::cli
