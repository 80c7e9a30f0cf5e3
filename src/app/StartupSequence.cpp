/*
 * Starts the desktop program step by step and stops with an Outcome at the first step that fails.
 * It loads the workspace, sets the watch limits and the exception handler, refuses a bad base
 * folder, then builds and opens the data module. After that it checks the launch arguments and
 * only then builds and shows the main window. The data module gets a function that builds its
 * database locations from the workspace whenever called. The sequence owns the workspace, handler,
 * data module and window, so they live as long as it does.
 */
#include "app/StartupSequence.h"

#include "app/AppWindows.h"
#include "app/TFrmPrincipalPI2014.h"
#include "app/ZoltApplication.h"
#include "data/ServerAnswerWatch.h"
#include "data/Tdm.h"
#include "data/WriteWatch.h"
#include "shell/CadcliBlockReader.h"
#include "shell/LaunchContract.h"
#include "shell/MainWindowTexts.h"
#include "shell/Prompter.h"
#include "shell/StartupStatements.h"
#include "shell/TfrmAppException.h"
#include "shell/WriteErrorHook.h"
#include "shell/config/DatabaseFileTest.h"
#include "shell/config/Workspace.h"
#include "util/ProgramVersion.h"

#include <QLocale>
#include <QScreen>

namespace zolt::app {

namespace {

// Builds the locations from the workspace each time it is called. The two file checks capture
// copies of their path and of the credentials, so they do not depend on the workspace afterwards.
data::Tdm::Locations locateDatabases(const config::Workspace &workspace)
{
    data::Tdm::Locations where;
    where.year = workspace.year();
    where.suite = workspace.suiteDatabase();
    where.plan = workspace.planDatabase();
    // The credentials are copied once and captured by both file checks.
    const data::Credentials credentials = workspace.settings().databaseAccount;
    where.suiteFileOpens = [suite = where.suite, credentials] {
        return config::DatabaseFileTest::opens(suite, credentials);
    };
    where.planFileOpens = [plan = where.plan, credentials] {
        return config::DatabaseFileTest::opens(plan, credentials);
    };
    where.openSuite = workspace.suiteOpener();
    return where;
}

} // namespace

StartupSequence::StartupSequence(ZoltApplication *app, shell::Prompter &prompter)
    : m_app(app), m_prompter(prompter)
{
}

StartupSequence::~StartupSequence() = default;

StartupSequence::Outcome StartupSequence::start(const QStringList &arguments)
{
    QApplication::setApplicationName(shell::MainWindowTexts::applicationTitle());
    // The configuration is read here once; the windows and the data module get it from here.
    m_workspace = std::make_unique<config::Workspace>(config::Workspace::load());
    const config::ImplementationSettings &settings = m_workspace->settings();
    data::WriteWatch::setLimitSeconds(settings.lockTimeoutSeconds);
    data::ServerAnswerWatch::setLimitSeconds(settings.serverWaitSeconds);
    m_handler = std::make_unique<shell::TfrmAppException>(
        m_prompter, shell::SupportTexts{settings.makerDownloadSite, settings.supportContact,
                                        settings.supportEmail});
    // With a null app the handler still exists and is still used below; it just is not installed
    // on the event loop.
    if (m_app)
        m_app->setExceptionHandler(m_handler.get());

    // A missing or relative base folder would open the databases relative to wherever the
    // program was started: refused before anything is opened.
    if (const QString problem = m_workspace->problem(); !problem.isEmpty()) {
        m_prompter.message(problem, QStringLiteral("Erro na Base de Dados"),
                           shell::MessageIcon::Error);
        return Outcome::DatabaseMissing;
    }
    // The data module comes first: without the year's database nothing else can run.
    const config::Workspace &workspace = *m_workspace;
    const data::Credentials credentials = settings.databaseAccount;
    // The lambda holds a reference into m_workspace. Members are destroyed in reverse order of
    // declaration, so m_tdm is destroyed before the workspace it refers to.
    m_tdm = std::make_unique<data::Tdm>([&workspace] { return locateDatabases(workspace); },
                                        credentials);
    // A write refused on a shared dataset reaches the user through the error translation.
    m_tdm->datasets().setWriteErrorHook(shell::WriteErrorHook::make(
        m_prompter, std::make_shared<shell::CadcliBlockReader>(
                        [&workspace] { return workspace.suiteDatabase(); }, credentials)));
    // Only TdmFatalError becomes a message and DatabaseMissing; any other exception leaves start.
    try {
        m_tdm->DataModuleCreate();
    } catch (const data::TdmFatalError &error) {
        m_prompter.message(error.text(), error.title(), shell::MessageIcon::Error);
        return Outcome::DatabaseMissing;
    }
    // The reconnect callback is set only once the data module has opened without a fatal error.
    m_handler->setReconnect([this] { m_tdm->reconnect(); });

    // The launch contract is checked after the database is open, so a refused launch returns
    // Refused with the data module already created.
    const shell::LaunchContract contract = shell::LaunchContract::check(arguments);
    if (!contract.accepted) {
        m_prompter.message(shell::LaunchContract::refusalText(),
                           shell::LaunchContract::refusalTitle(), shell::MessageIcon::Error);
        return Outcome::Refused;
    }
    m_user = contract.userName;
    // QLocale::setDefault affects the QLocale objects made afterwards, so the main window and
    // everything it opens format with Brazilian Portuguese.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    m_window = std::make_unique<TFrmPrincipalPI2014>(
        m_prompter, AppWindows::factory(*m_tdm, m_prompter, workspace),
        AppWindows::externalRunner(m_prompter, workspace));
    m_window->setWindowTitle(shell::MainWindowTexts::caption(
        workspace.programFolder(), settings.previousYearExecutable, settings.productTitle,
        QCoreApplication::applicationFilePath(), util::programVersion()));
    m_window->setBannerLink(settings.makerWebPage);
    // The first status has an empty year and client; formShow fills them in once the client has
    // been read.
    m_window->setStatus(QString(), QString(), util::programVersion(), m_user);
    m_window->showMaximized();
    // A failure in formShow is reported by the handler, but start still returns Running with the
    // window shown.
    try {
        formShow();
    } catch (...) {
        // The main window stays usable; the handler tells the user what went wrong.
        m_handler->handle(std::current_exception());
    }
    return Outcome::Running;
}

void StartupSequence::formShow()
{
    // The client is read first and the working year is set from it before the remaining start-up
    // statements run, so those run with the year already set.
    shell::StartupStatements statements(m_tdm->Conexao());
    const auto client = statements.readClient();
    m_tdm->setWorkingYear(client.year);
    m_window->setStatus(client.year, client.clientName, util::programVersion(), m_user);
    statements.run();
}

} // namespace zolt::app
