#pragma once

#include "app/TFrmPrincipalPI2014.h"

namespace zolt::config {
class Workspace;
}
namespace zolt::data {
class Tdm;
}

namespace zolt::app {

// Creates the window of each main-window command, with what it needs from the data module and
// the workspace. A command whose window this program does not have yet gets none.
class AppWindows
{
public:
    static TFrmPrincipalPI2014::WindowFactory factory(data::Tdm &tdm, shell::Prompter &prompter,
                                                      const config::Workspace &workspace);
    static TFrmPrincipalPI2014::ExternalRunner externalRunner(shell::Prompter &prompter,
                                                              const config::Workspace &workspace);
};

} // namespace zolt::app
