/*
 * Runs generate once per entity and month when the arguments ask for a batch, each run a child
 * process of this same program. run takes --month, --entity, --out and --jobs out of the arguments
 * and checks them, including the entities against TABEMPRESA. It then builds one Run per entity ×
 * month, and one Lane per entity holding that entity's run indexes in month order. Scheduler
 * starts the lanes, at most --jobs at once, and each lane starts its next child when the last one
 * finishes. Scheduler records each child's code, error count and time into the shared runs list,
 * from which the table is printed and worst picks the exit code.
 */
#include "cli/BatchGeneration.h"

#include "cli/ExitCode.h"
#include "cli/SuiteDatabase.h"
#include "data/FirebirdConnection.h"
#include "data/TerminationRequest.h"
#include "util/AtomicFileWriter.h"
#include "util/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>

#include <memory>

namespace zolt::cli {

namespace {

// The value of an option as typed ("--x v", "--x=v", "-x v"), taken out of the arguments.
std::optional<QString> takeOption(QStringList &arguments, const QString &name)
{
    // Matches "--name" or "-name", alone or with "=value", and removes the first match from the
    // list together with its value. For example, {"--out=a=b"} yields "a=b", since everything
    // after the first '=' is kept, and {"--month","03"} yields "03" and leaves the list empty.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        const QString bare = argument.section(QLatin1Char('='), 0, 0);
        if (bare != QStringLiteral("--") + name && bare != QStringLiteral("-") + name)
            continue;
        if (argument.contains(QLatin1Char('='))) {
            arguments.removeAt(i);
            return argument.section(QLatin1Char('='), 1);
        }
        // An option that is last in the list with no value after it gives nothing and stays in the
        // list.
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString value = arguments.at(i + 1);
        arguments.remove(i, 2);
        return value;
    }
    return std::nullopt;
}

// Takes the list by value, so the caller's arguments keep the option.
std::optional<QString> optionValue(QStringList arguments, const QString &name)
{
    return takeOption(arguments, name);
}

// One entity × month. code holds the child's exit code, errors the count from its output, and ms
// its running time.
struct Run
{
    int entity = 0;
    QString month;
    int code = -1; // -1: not started
    int errors = 0;
    qint64 ms = 0;
};

// Turns a run's code into the table's Situação text; any code not listed shows as a failure with
// its number.
QString outcome(int code)
{
    switch (code) {
    case ExitCode::Ok:
        return QStringLiteral("gerado corretamente");
    case ExitCode::GeneratedWithErrors:
        return QStringLiteral("gerado com erros");
    case ExitCode::NothingToExport:
        return QStringLiteral("nada a exportar");
    case ExitCode::StoppedByCheck:
        return QStringLiteral("interrompido por verificação");
    case ExitCode::BadUsage:
        return QStringLiteral("uso incorreto");
    case ExitCode::Interrupted:
        return QStringLiteral("interrompido");
    case -1:
        return QStringLiteral("não iniciado");
    default:
        return QStringLiteral("falha (código %1)").arg(code);
    }
}

// The order worst uses, where a higher rank is worse. Not started (-1) and Interrupted share the
// top rank, and any code not listed, BadUsage included, ranks 4.
int rank(int code)
{
    switch (code) {
    case ExitCode::Ok:
        return 0;
    case ExitCode::NothingToExport:
        return 1;
    case ExitCode::GeneratedWithErrors:
        return 2;
    case ExitCode::StoppedByCheck:
        return 3;
    case ExitCode::Interrupted:
    case -1:
        return 5;
    default:
        return 4;
    }
}

// The entities of the suite database, to check the list and to expand "all".
QList<int> suiteEntities(QTextStream &err, int *code)
{
    QList<int> found;
    *code = inWorkspace(err, [&](const config::Workspace &workspace) {
        const std::unique_ptr<data::FirebirdConnection> connection = workspace.openSuiteDatabase();
        QSqlQuery query(connection->database());
        if (!query.exec(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA")))
            throw util::Error(QStringLiteral("Não foi possível ler as entidades (TABEMPRESA)."));
        while (query.next())
            found << query.value(0).toInt();
        return int(ExitCode::Ok);
    });
    return found;
}

// Children run the program named by ZOLT_CLI when that variable is set, otherwise this same
// executable.
QString program()
{
    const QString configured = qEnvironmentVariable("ZOLT_CLI");
    return configured.isEmpty() ? QCoreApplication::applicationFilePath() : configured;
}

} // namespace

bool BatchGeneration::requested(const QStringList &arguments)
{
    const QString month = optionValue(arguments, QStringLiteral("month")).value_or(QString());
    const QString entity = optionValue(arguments, QStringLiteral("entity")).value_or(QString());
    // Any range or list of months, a list of entities, or "all" makes a batch. For example,
    // "--month 06 --entity 1" is not one, while "--month 06-06" is.
    return month.contains(QLatin1Char('-')) || month.contains(QLatin1Char(',')) ||
           entity.contains(QLatin1Char(',')) || entity.trimmed() == QLatin1String("all");
}

std::optional<QStringList> BatchGeneration::months(const QString &text, QString *error)
{
    static const QRegularExpression range(QStringLiteral("^(\\d{1,2})-(\\d{1,2})$"));
    QList<int> numbers;
    const QRegularExpressionMatch m = range.match(text.trimmed());
    // A range has one or two digits on each side. The months are listed before the ends are
    // checked, and the check then rejects backwards or out-of-bounds ranges: "03-01", "00-05" and
    // "01-15" fail, while "13-14" gives 13, 14.
    if (m.hasMatch()) {
        const int first = m.captured(1).toInt(), last = m.captured(2).toInt();
        for (int month = first; month <= last; ++month)
            numbers << month;
        if (first > last || first < 1 || last > 14) {
            *error = QStringLiteral("Intervalo de meses inválido: %1 (use de 01 a 14, do menor "
                                    "para o maior, como 01-12).")
                         .arg(text);
            return std::nullopt;
        }
    } else {
        for (const QString &part : text.split(QLatin1Char(','))) {
            bool ok = false;
            const int month = part.trimmed().toInt(&ok);
            // Each item must be a number from 1 to 14 and appear only once. "01,01" fails on the
            // second 01, and "1, 3" gives 01, 03.
            if (!ok || month < 1 || month > 14 || numbers.contains(month)) {
                *error = QStringLiteral("Mês inválido na lista: %1 (use de 01 a 14, como 01,03 "
                                        "ou 01-12).")
                             .arg(part.trimmed());
                return std::nullopt;
            }
            numbers << month;
        }
    }
    QStringList out;
    // Months are zero-padded to two digits, so 3 becomes "03".
    for (const int month : numbers)
        out << QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    return out;
}

std::optional<QList<int>> BatchGeneration::entities(const QString &text, QString *error)
{
    // The empty list stands for every entity; run expands it after reading TABEMPRESA.
    if (text.trimmed() == QLatin1String("all"))
        return QList<int>();
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int entity = part.trimmed().toInt(&ok);
        // Zero, negatives, non-numbers and repeats are refused; "1,,2" fails on the empty item.
        if (!ok || entity <= 0 || out.contains(entity)) {
            *error = QStringLiteral("Entidade inválida na lista: %1 (use códigos como 1,2,3 ou "
                                    "all).")
                         .arg(part.trimmed());
            return std::nullopt;
        }
        out << entity;
    }
    return out;
}

int BatchGeneration::worst(const QList<int> &codes)
{
    // Starts at Ok, so an empty list gives Ok. Only a strictly higher rank replaces the current
    // code, so among equal ranks the first code stays. -1 is reported as Interrupted: {Ok,
    // NothingToExport, -1} gives Interrupted.
    int worst = ExitCode::Ok;
    for (const int code : codes) {
        if (rank(code) > rank(worst))
            worst = code == -1 ? int(ExitCode::Interrupted) : code;
    }
    return worst;
}

namespace {

// One entity's months, run one after the other in processes of their own.
struct Lane
{
    int entity = 0;
    QString out;
    QList<qsizetype> runs; // indexes into the batch's runs
    // Position in runs of the next run to start; while a run is going, next - 1 is that run, which
    // interrupt relies on.
    qsizetype next = 0;
    // The running child, or null between runs; finish clears it.
    QProcess *process = nullptr;
    // Times the current run only; it is restarted for each run.
    QElapsedTimer clock;
};

// Runs the lanes on a local event loop with at most m_parallel lanes open at once. Each lane
// starts its next run when the previous one finishes, and a lane that runs out opens the next
// unopened lane. Results go straight into the runs list it was given.
class Scheduler
{
public:
    Scheduler(QList<Run> &runs, QList<Lane> &lanes, QStringList common, int parallel)
        : m_runs(runs), m_lanes(lanes), m_common(std::move(common)), m_parallel(parallel)
    {
    }

    void exec()
    {
        // Polls TerminationRequest every 100 ms, because the loop below keeps control until the
        // last lane closes.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (!m_interrupted && data::TerminationRequest::requested())
                interrupt();
        });
        watch.start(100);
        // Opens the first lanes up to the parallel limit; with no lanes m_active stays 0 and the
        // loop is skipped.
        for (qsizetype i = 0; i < m_lanes.size() && m_active < m_parallel; ++i)
            openLane(i);
        if (m_active > 0)
            m_loop.exec();
    }

private:
    void openLane(qsizetype lane)
    {
        ++m_active;
        // m_opened is the index of the next lane to open, since lanes open in list order.
        m_opened = lane + 1;
        startNext(lane);
    }

    void startNext(qsizetype index)
    {
        Lane &lane = m_lanes[index];
        // A lane closes when it has no runs left or an interruption came. After an interruption no
        // new lane opens, and the loop quits when the last active lane closes.
        if (m_interrupted || lane.next >= lane.runs.size()) {
            --m_active;
            if (!m_interrupted && m_opened < m_lanes.size())
                openLane(m_opened);
            if (m_active == 0)
                m_loop.quit();
            return;
        }
        // The lambdas below keep a reference to this run; the runs list is not appended to while
        // the scheduler runs.
        Run &run = m_runs[lane.runs.at(lane.next++)];
        auto *process = new QProcess;
        lane.process = process;
        // Channels are merged so finish reads one stream holding both the output and the messages.
        process->setProcessChannelMode(QProcess::MergedChannels);
        // A crash or other abnormal end counts as Failure, whatever code the process had.
        QObject::connect(
            process, &QProcess::finished, [this, index, &run](int code, QProcess::ExitStatus how) {
                finish(index, run, how == QProcess::NormalExit ? code : int(ExitCode::Failure));
            });
        // Only FailedToStart is handled here; other errors are left to finished.
        QObject::connect(process, &QProcess::errorOccurred,
                         [this, index, &run](QProcess::ProcessError e) {
                             if (e == QProcess::FailedToStart)
                                 finish(index, run, ExitCode::Failure);
                         });
        lane.clock.start();
        // The child gets one month and one entity, which requested() does not take as a batch,
        // then every option left in m_common. With several entities, entity 2 and month "03" give
        // "generate --month 03 --entity 2 --out OUT/entidade-2 …".
        process->start(program(),
                       QStringList{QStringLiteral("generate"), QStringLiteral("--month"), run.month,
                                   QStringLiteral("--entity"), QString::number(run.entity),
                                   QStringLiteral("--out"), lane.out} +
                           m_common);
    }

    void finish(qsizetype index, Run &run, int code)
    {
        Lane &lane = m_lanes[index];
        QProcess *process = lane.process;
        // finish clears lane.process, so a second signal for the same run returns here and the
        // lane does not advance twice.
        if (!process)
            return;
        lane.process = nullptr;
        run.code = code;
        run.ms = lane.clock.elapsed();
        const QByteArray said = process->readAll();
        static const QRegularExpression logged(QStringLiteral("Log de erros \\((\\d+)\\):"));
        const QRegularExpressionMatch m = logged.match(QString::fromUtf8(said));
        // The error count comes from the "Log de erros (N):" line of the output, and is 0 when
        // that line is absent.
        run.errors = m.hasMatch() ? m.captured(1).toInt() : 0;
        // What the run said stays beside its delivery: LOG_ERROS.XML in the program folder is
        // shared by the runs that go side by side.
        try {
            util::AtomicFileWriter::writeFile(
                QDir(lane.out).filePath(QStringLiteral("GERACAO_%1.LOG").arg(run.month)), said);
        } catch (const util::Error &) {
            // The table still tells the outcome; the output is only lost.
        }
        // The process is deleted with deleteLater because this code runs inside a signal of that
        // same process.
        process->deleteLater();
        // Goes straight on to the lane's next run, or closes the lane.
        startNext(index);
    }

    // The runs are asked to stop (Ctrl+C reaches them too); the table is printed within the
    // tool's grace period, a run still ending counted as interrupted.
    void interrupt()
    {
        m_interrupted = true;
        for (Lane &lane : m_lanes) {
            if (lane.process)
                lane.process->terminate();
        }
        // Runs that end within 400 ms go through finish with their own codes, and startNext then
        // closes their lanes. A run still going at the timeout is marked Interrupted, and runs
        // never started keep -1.
        QTimer::singleShot(400, &m_loop, [this] {
            for (Lane &lane : m_lanes) {
                if (lane.process && lane.next > 0)
                    m_runs[lane.runs.at(lane.next - 1)].code = ExitCode::Interrupted;
            }
            m_loop.quit();
        });
    }

    QList<Run> &m_runs;
    QList<Lane> &m_lanes;
    QStringList m_common;
    int m_parallel;
    int m_active = 0;
    qsizetype m_opened = 0;
    bool m_interrupted = false;
    QEventLoop m_loop;
};

// Runs not started (code below 0) show "-" for errors and time. Time is shown in seconds with one
// decimal, so 1234 ms prints "1.2 s".
void printTable(const QList<Run> &runs, QTextStream &out)
{
    out << QStringLiteral("Entidade\tMês\tSituação\tErros\tTempo") << Qt::endl;
    for (const Run &run : runs) {
        out << run.entity << '\t' << run.month << '\t' << outcome(run.code) << '\t'
            << (run.code < 0 ? QStringLiteral("-") : QString::number(run.errors)) << '\t'
            << (run.code < 0 ? QStringLiteral("-")
                             : QStringLiteral("%1 s").arg(double(run.ms) / 1000, 0, 'f', 1))
            << Qt::endl;
    }
}

} // namespace

int BatchGeneration::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const auto usage = [&err](const QString &message) {
        err << message << Qt::endl
            << QStringLiteral("Use \"zolt-tcepi-cli generate --help\" para ver as opções.")
            << Qt::endl;
        return int(ExitCode::BadUsage);
    };
    // common starts as the full arguments. Taking out month, entity, out and jobs leaves what
    // every child receives.
    QStringList common = arguments;
    const std::optional<QString> monthText = takeOption(common, QStringLiteral("month"));
    const std::optional<QString> entityText = takeOption(common, QStringLiteral("entity"));
    const std::optional<QString> outText = takeOption(common, QStringLiteral("out"));
    if (!monthText || !entityText || !outText)
        return usage(QStringLiteral("Informe --month, --entity e --out."));
    QString problem;
    const std::optional<QStringList> monthList = months(*monthText, &problem);
    if (!monthList)
        return usage(problem);
    std::optional<QList<int>> entityList = entities(*entityText, &problem);
    if (!entityList)
        return usage(problem);
    // Entities side by side only when asked: two runs at once collide in the suite database
    // (January's stamps of shared registers wait on each other's locks; the reconciliation's
    // numbers are read ahead from one counter and recorded after the documents).
    int jobs = 1;
    // --jobs is optional and defaults to 1; a given value must be from 1 to 16.
    if (const std::optional<QString> text = takeOption(common, QStringLiteral("jobs"))) {
        bool ok = false;
        jobs = text->toInt(&ok);
        if (!ok || jobs < 1 || jobs > 16)
            return usage(QStringLiteral("Valor inválido para --jobs: %1 (de 1 a 16).").arg(*text));
    }
    // The output folder must already exist; the per-entity folders under it are created below.
    if (!QDir(*outText).exists())
        return usage(QStringLiteral("Pasta de saída não encontrada: %1").arg(*outText));
    // This is checked before "all" is expanded. With "all" the list is empty, so --unit is refused
    // then as well.
    if (optionValue(common, QStringLiteral("unit")) && entityList->size() != 1)
        return usage(QStringLiteral("--unit vale para uma entidade só; omita-o para várias."));
    int code = ExitCode::Ok;
    // The entities are read once, both to check the list and to expand "all".
    const QList<int> known = suiteEntities(err, &code);
    if (code != ExitCode::Ok)
        return code;
    for (const int entity : std::as_const(*entityList)) {
        if (!known.contains(entity))
            return usage(QStringLiteral("A entidade %1 não existe (TABEMPRESA).").arg(entity));
    }
    // "all" becomes every entity of TABEMPRESA, in EMPRESA order.
    if (entityList->isEmpty())
        entityList = known;

    QList<Run> runs;
    QList<Lane> lanes;
    for (const int entity : std::as_const(*entityList)) {
        Lane lane;
        lane.entity = entity;
        // A single entity writes into OUT itself; with several, each writes into its own
        // OUT/entidade-N, e.g. OUT/entidade-3.
        lane.out = entityList->size() == 1
                       ? *outText
                       : QDir(*outText).filePath(QStringLiteral("entidade-%1").arg(entity));
        if (!QDir().mkpath(lane.out))
            return usage(QStringLiteral("Não foi possível criar a pasta %1").arg(lane.out));
        // Runs are stored entity by entity. Entities 1,2 and months 01,02 give runs 1/01, 1/02,
        // 2/01, 2/02, with lane 1 holding indexes 0,1 and lane 2 holding 2,3.
        for (const QString &month : *monthList) {
            lane.runs << runs.size();
            runs.append({entity, month});
        }
        lanes.append(lane);
    }
    // Blocks until every lane closes or the interruption timeout passes; the runs then hold their
    // codes.
    Scheduler(runs, lanes, common, jobs).exec();
    printTable(runs, out);
    QList<int> codes;
    for (const Run &run : runs)
        codes << run.code;
    // Through worst, runs left at -1 count as Interrupted.
    return worst(codes);
}

} // namespace zolt::cli
