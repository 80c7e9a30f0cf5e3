#include "sagres/GenerationWorker.h"

#include "data/FirebirdConnection.h"
#include "data/TerminationRequest.h"
#include "sagres/GenerationRun.h"
#include "sagres/RunMonitor.h"
#include "sagres/checks/CheckReportSink.h"
#include "shell/Prompter.h"
#include "util/Error.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <future>
#include <type_traits>

namespace zolt::sagres {

// The run's side of the worker, on the run's thread: the run's Prompter, monitor and report
// sink. What only shows goes to the driver's thread and the run goes on; what asks waits for
// the driver's answer. Nothing here touches the driver's objects from the run's thread.
class GenerationWorker::Bridge : public shell::Prompter, public RunMonitor, public CheckReportSink
{
public:
    explicit Bridge(GenerationWorker &owner) : m_owner(owner) {}

    void setRun(GenerationRun *run) { m_run = run; }

    void message(const QString &text, const QString &title, shell::MessageIcon icon) override
    {
        answer([p = &m_owner.m_prompter, text, title, icon] { p->message(text, title, icon); });
    }
    bool ask(const QString &text, const QString &title, shell::MessageIcon icon) override
    {
        return answer(
            [p = &m_owner.m_prompter, text, title, icon] { return p->ask(text, title, icon); });
    }
    int choose(const QString &text, const QString &title, const QStringList &buttons,
               shell::MessageIcon icon) override
    {
        const std::optional<int> chosen =
            answer([p = &m_owner.m_prompter, text, title, buttons, icon] {
                return std::optional<int>(p->choose(text, title, buttons, icon));
            });
        return chosen.value_or(-1);
    }

    void show(const report::ReportDocument &document, const QString &monthFolder) override
    {
        answer([sink = m_owner.m_reportSink, document, monthFolder] {
            if (sink)
                sink->show(document, monthFolder);
        });
    }

    void errorLogReset() override
    {
        post([](GenerationWorker &w) {
            w.m_log.reset();
            emit w.errorLogReset();
        });
    }
    void runStarted(int layouts) override
    {
        // The run has just emptied its status lines for the documents.
        post([layouts](GenerationWorker &w) {
            w.m_status.clear();
            emit w.runStarted(layouts);
        });
    }
    void runEnded() override
    {
        post([](GenerationWorker &w) { emit w.runEnded(); });
    }
    void layoutTitle(const QString &title) override
    {
        post([title](GenerationWorker &w) { emit w.layoutTitle(title); });
    }
    void recordsStarted(int total) override
    {
        post([total](GenerationWorker &w) { emit w.recordsStarted(total); });
    }
    void recordsDone(int done) override
    {
        post([done](GenerationWorker &w) { emit w.recordsDone(done); });
    }
    void layoutDone() override
    {
        post([](GenerationWorker &w) { emit w.layoutDone(); });
    }
    // Polled between records: a cancel that came while the run reset its flags is not lost.
    void processEvents() override
    {
        if (m_run && m_owner.cancelRequested())
            m_run->cancel();
    }

    void statusLine(int row, const StatusLine &line, bool added)
    {
        post([row, line, added](GenerationWorker &w) { w.m_status.apply(row, line, added); });
    }
    void documentFinished()
    {
        const bool sawCancel = m_run && m_run->context().Parar.load();
        post([sawCancel](GenerationWorker &w) { emit w.documentFinished(sawCancel); });
    }

private:
    // Queued to the driver's thread, in the order the run reports.
    template <typename F> void post(F show)
    {
        GenerationWorker *owner = &m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, show = std::move(show)] { show(*owner); }, Qt::QueuedConnection);
    }

    // Runs call on the driver's thread and waits for its end; what it throws is thrown here.
    // A driver that goes away meanwhile answers nothing: the default answer, and the run has
    // been cancelled by then.
    template <typename F> auto answer(F call) -> std::invoke_result_t<F>
    {
        using R = std::invoke_result_t<F>;
        if (m_owner.m_closing)
            return R();
        auto promise = std::make_shared<std::promise<R>>();
        std::future<R> result = promise->get_future();
        QMetaObject::invokeMethod(
            &m_owner,
            [promise, call = std::move(call)]() mutable {
                try {
                    if constexpr (std::is_void_v<R>) {
                        call();
                        promise->set_value();
                    } else {
                        promise->set_value(call());
                    }
                } catch (...) {
                    promise->set_exception(std::current_exception());
                }
            },
            Qt::QueuedConnection);
        promise.reset();
        try {
            return result.get();
        } catch (const std::future_error &) {
            return R();
        }
    }

    GenerationWorker &m_owner;
    GenerationRun *m_run = nullptr;
};

GenerationWorker::GenerationWorker(GenerationEnvironment environment, ConnectionOpener open,
                                   shell::Prompter &prompter, QObject *parent)
    : QObject(parent), m_environment(std::move(environment)), m_open(std::move(open)),
      m_prompter(prompter)
{
    // The driver's connection belongs to the driver's thread; the run opens its own.
    m_environment.database = QSqlDatabase();
}

GenerationWorker::~GenerationWorker()
{
    if (!m_thread)
        return;
    // A driver that goes away during a run: the run is cancelled, and a question it waits for
    // is dropped (it gets the default answer) so that it can unwind.
    m_closing = true;
    cancel();
    while (!m_thread->wait(20))
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    delete m_thread;
}

void GenerationWorker::setPlanEngine(std::shared_ptr<const pcasp::IPCASP> engine)
{
    if (!isRunning())
        m_environment.PCASP_OBJ = std::move(engine);
}

void GenerationWorker::setConnectionOpener(ConnectionOpener open)
{
    if (!isRunning())
        m_open = std::move(open);
}

bool GenerationWorker::start(const GenerationInputs &inputs)
{
    if (m_thread)
        return false;
    m_cancelled = false;
    m_status.clear();
    m_thread = QThread::create([this, inputs] { execute(inputs); });
    connect(m_thread, &QThread::finished, this, &GenerationWorker::threadFinished);
    m_thread->start();
    return true;
}

GenerationResult GenerationWorker::runAndWait(const GenerationInputs &inputs)
{
    QEventLoop loop;
    const QMetaObject::Connection ended =
        connect(this, &GenerationWorker::finished, &loop, &QEventLoop::quit);
    if (start(inputs))
        loop.exec();
    disconnect(ended);
    return m_result.value_or(GenerationResult());
}

void GenerationWorker::cancel()
{
    m_cancelled = true;
    std::lock_guard lock(m_runMutex);
    if (m_run)
        m_run->cancel();
}

bool GenerationWorker::cancelRequested() const
{
    return m_cancelled || data::TerminationRequest::requested();
}

namespace {

GenerationResult failed()
{
    GenerationResult result;
    result.status = GenerationResult::Status::Failure;
    result.failure = std::current_exception();
    try {
        throw;
    } catch (const util::Error &e) {
        result.failureMessage = e.message();
    } catch (const std::exception &e) {
        result.failureMessage = QString::fromLocal8Bit(e.what());
    } catch (...) {
        result.failureMessage = QStringLiteral("Erro desconhecido.");
    }
    return result;
}

} // namespace

// On the run's thread: the connection is opened, used and closed here.
void GenerationWorker::execute(const GenerationInputs &inputs)
{
    GenerationResult result;
    ErrorLog log;
    try {
        const std::unique_ptr<data::FirebirdConnection> connection = m_open();
        GenerationEnvironment environment = m_environment;
        environment.database = connection->database();
        Bridge bridge(*this);
        GenerationRun run(std::move(environment), bridge, bridge);
        run.setReportSink(&bridge);
        run.statusList().setListener([&bridge](int row, const StatusLine &line, bool added) {
            bridge.statusLine(row, line, added);
        });
        run.statusList().setDocumentListener([&bridge] { bridge.documentFinished(); });
        bridge.setRun(&run);
        {
            std::lock_guard lock(m_runMutex);
            m_run = &run;
        }
        result = run.run(inputs);
        {
            std::lock_guard lock(m_runMutex);
            m_run = nullptr;
        }
        log = run.errorLog();
    } catch (...) {
        std::lock_guard lock(m_runMutex);
        m_run = nullptr;
        result = failed();
    }
    std::lock_guard lock(m_runMutex);
    m_finishedResult = std::move(result);
    m_finishedLog = std::move(log);
}

// On the driver's thread, after every report of the run has been delivered.
void GenerationWorker::threadFinished()
{
    m_thread->wait();
    delete std::exchange(m_thread, nullptr);
    {
        std::lock_guard lock(m_runMutex);
        m_result = std::exchange(m_finishedResult, {});
        m_log = std::move(m_finishedLog);
    }
    emit finished(*m_result);
}

} // namespace zolt::sagres
