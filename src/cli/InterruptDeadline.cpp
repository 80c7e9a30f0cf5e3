/*
 * A watcher thread started by the constructor polls every 20 ms for a termination request. Once it
 * sees one, it gives the process the grace period and then ends it with the interrupt code, unless
 * the destructor has set the done flag first.
 */
#include "cli/InterruptDeadline.h"

#include "cli/ExitCode.h"
#include "data/TerminationRequest.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zolt::cli {

namespace {
constexpr std::chrono::milliseconds kPoll{20};
}

InterruptDeadline::InterruptDeadline(int graceMilliseconds) : m_graceMs(graceMilliseconds)
{
    m_thread = std::thread([this] { watch(); });
}

InterruptDeadline::~InterruptDeadline()
{
    m_done.store(true);
    if (m_thread.joinable())
        m_thread.join();
}

void InterruptDeadline::watch()
{
    while (!m_done.load() && !data::TerminationRequest::requested())
        std::this_thread::sleep_for(kPoll);
    // The grace period counts from when the request is noticed, which can be up to one poll
    // interval after it arrives.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_graceMs);
    while (!m_done.load()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // Only the C streams: the program's own may be held by the thread that waits.
            std::fflush(stdout);
            std::fputs("Interrompido.\n", stderr);
            std::fflush(stderr);
            // _Exit skips destructors and atexit handlers, so nothing that may be blocked runs on
            // the way out.
            std::_Exit(ExitCode::Interrupted);
        }
        std::this_thread::sleep_for(kPoll);
    }
}

} // namespace zolt::cli
