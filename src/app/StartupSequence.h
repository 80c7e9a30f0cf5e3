#pragma once

#include <QStringList>
#include <memory>

namespace zolt::config {
class Workspace;
}
namespace zolt::data {
class Tdm;
}
namespace zolt::shell {
class Prompter;
class TfrmAppException;
} // namespace zolt::shell

namespace zolt::app {

class TFrmPrincipalPI2014;
class ZoltApplication;

// Start-up of the desktop program: the data module, the main window with its launch-contract
// check and its start-up statements, and the exception handler, in that order. Kept apart from
// main() so the offscreen tests can start the program and look at its main window.
class StartupSequence
{
public:
    enum class Outcome { Running, Refused, DatabaseMissing };

    // app may be null (tests): then no exception handler is installed on the event loop.
    StartupSequence(ZoltApplication *app, shell::Prompter &prompter);
    ~StartupSequence();

    // arguments without the program name. Shows what the user must see on failure.
    Outcome start(const QStringList &arguments);

    TFrmPrincipalPI2014 *mainWindow() const { return m_window.get(); }
    data::Tdm *dataModule() const { return m_tdm.get(); }

private:
    void formShow();

    ZoltApplication *m_app;
    shell::Prompter &m_prompter;
    std::unique_ptr<config::Workspace> m_workspace;
    std::unique_ptr<shell::TfrmAppException> m_handler;
    std::unique_ptr<data::Tdm> m_tdm;
    std::unique_ptr<TFrmPrincipalPI2014> m_window;
    QString m_user;
};

} // namespace zolt::app
