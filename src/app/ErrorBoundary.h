#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace zolt::shell {
class TfrmAppException;
}

namespace zolt::app {

// The one place where the desktop program's failures meet the exception window. Every slot,
// menu action and window factory runs through it, so no exception crosses Qt's event loop:
//
//   connect(button, &QPushButton::clicked, this, ErrorBoundary::guard([this] { save(); }));
//   connect(action, &QAction::triggered, this, ErrorBoundary::guard(this, &Window::open));
//   if (!ErrorBoundary::run([&] { window = factory(command); })) return;
//
// A failure that arrives as a value (a run's result) goes to report(). The handler shows at
// most one message; after a deadlock it asks for the end and the event loop stops.
// ZoltApplication::notify() stays only as a log of what slipped past a boundary.
class ErrorBoundary
{
public:
    // Exit code of a program ended because the database deadlocked.
    static constexpr int kEndedAfterDeadlock = 1;

    // The handler (not owned; it must outlive the event loop). Without one, failures are logged.
    static void install(shell::TfrmAppException *handler);
    static shell::TfrmAppException *handler();

    // Runs `action`; a failure goes to report(). False when the action failed.
    static bool run(const std::function<void()> &action);

    // Hands a failure to the exception window (or to the log when there is none).
    static void report(const std::exception_ptr &error);

    // A slot that runs `f` inside the boundary, with the signal's arguments `f` accepts.
    template <typename F> static auto guard(F f)
    {
        return [f = std::move(f)](
            auto &&...args) mutable requires std::invocable<F &, decltype(args)...>
        {
            run([&] { std::invoke(f, std::forward<decltype(args)>(args)...); });
        };
    }

    // A slot that runs object->method(arguments) inside the boundary.
    template <typename T, typename R, typename... A>
    static auto guard(T *object, R (T::*method)(A...))
    {
        return [object, method](A... args) { run([&] { (object->*method)(args...); }); };
    }
};

} // namespace zolt::app
