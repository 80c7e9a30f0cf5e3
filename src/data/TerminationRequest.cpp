#include "data/TerminationRequest.h"

#include <atomic>
#include <csignal>
#include <thread>

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#endif

#include <ibase.h>

namespace zolt::data {

namespace {
std::atomic<bool> terminationRequested{false};

extern "C" void noteSignal(int)
{
    terminationRequested.store(true);
}

// Asked by the client library whether it may shut down on a signal: the answer is no (a
// non-zero result), so the program keeps its connections and ends at its next safe point.
int confirmShutdown(const int reason, const int, void *)
{
    if (reason == fb_shutrsn_signal) {
        terminationRequested.store(true);
        return 1;
    }
    return 0;
}
} // namespace

void TerminationRequest::install()
{
    // Before the client library's own handlers are in place (they come with the first
    // attachment), the signals are ours.
    std::signal(SIGINT, noteSignal);
    std::signal(SIGTERM, noteSignal);
    ISC_STATUS_ARRAY status{};
    fb_shutdown_callback(status, confirmShutdown, fb_shut_confirmation, nullptr);
}

void TerminationRequest::installOnOwnThread()
{
#ifndef _WIN32
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
        for (;;) {
            int signal = 0;
            if (sigwait(&signals, &signal) == 0)
                terminationRequested.store(true);
        }
    }).detach();
#endif
    install();
}

bool TerminationRequest::requested()
{
    return terminationRequested.load();
}

void TerminationRequest::reset()
{
    terminationRequested.store(false);
}

} // namespace zolt::data
