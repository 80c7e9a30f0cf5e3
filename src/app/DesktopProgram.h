#pragma once

#include <functional>

namespace zolt::app {

class TFrmPrincipalPI2014;

// The desktop program from its start to its end, as main() runs it: the application object,
// the start-up, the event loop, the watch on the system's request to end (SIGTERM, SIGINT) and
// the program's exit code. Kept apart from main() so that a test program can run it whole and
// be ended by the system like the real one.
class DesktopProgram
{
public:
    // Called once the main window is up and the event loop about to run.
    using Started = std::function<void(TFrmPrincipalPI2014 &)>;

    static int run(int argc, char **argv, const Started &started = {});
};

} // namespace zolt::app
