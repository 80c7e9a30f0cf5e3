#include "sagres/LayoutRunner.h"

#include "sagres/DocumentWriter.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationError.h"
#include "sagres/Layout.h"
#include "sagres/LayoutScope.h"
#include "sagres/QueryRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SilentAbort.h"
#include "sagres/StatusList.h"

namespace zolt::sagres {

LayoutRunner::LayoutRunner(RunContext &run, ErrorLog &log, StatusList &status, QueryRunner &queries,
                           RunMonitor &monitor)
    : m_run(run), m_log(log), m_status(status), m_queries(queries), m_monitor(monitor)
{
}

void LayoutRunner::run(Layout &layout, const QString &document, DocumentWriter &doc)
{
    m_status.ESCREVE_ESTATUS_XML(layout.name(), document, StatusState::Filling, 0);
    m_monitor.layoutTitle(layout.title());

    LayoutScope scope(m_run, m_log, m_queries);
    int done = 0;
    const std::optional<LayoutQuery> query = layout.query(m_run);
    const QList<QSqlRecord> records = query ? m_queries.select(*query) : QList<QSqlRecord>();
    if (records.isEmpty()) {
        if (query)
            layout.noRecords(scope);
        scope.setState(StatusState::NothingFound);
    } else {
        m_run.ARQUIVOEXPORTAR = true;
        writeRecords(layout, records, doc, scope);
        done = static_cast<int>(records.size());
    }

    m_monitor.layoutDone();
    m_status.ESCREVE_ESTATUS_XML(layout.name(), document, scope.state(), done);
    pollCancel();
}

void LayoutRunner::writeRecords(Layout &layout, const QList<QSqlRecord> &records,
                                DocumentWriter &doc, LayoutScope &scope)
{
    const int total = static_cast<int>(records.size());
    const int depth = doc.depth();
    m_monitor.recordsStarted(total);
    m_sinceReport.start();
    for (int i = 0; i < total; ++i) {
        layout.check(records[i], scope);
        layout.write(records[i], doc, m_run);
        if (doc.depth() != depth) {
            throw GenerationError(
                QStringLiteral("O leiaute %1 deixou elementos abertos no arquivo.")
                    .arg(layout.name()));
        }
        reportProgress(i + 1, total);
        if (m_run.Parar)
            throw SilentAbort();
    }
}

void LayoutRunner::reportProgress(int done, int total)
{
    if (done < total && m_sinceReport.elapsed() < m_intervalMs)
        return;
    m_monitor.recordsDone(done);
    m_monitor.processEvents();
    m_sinceReport.restart();
}

void LayoutRunner::pollCancel()
{
    m_monitor.processEvents();
    if (m_run.Parar)
        throw SilentAbort();
}

} // namespace zolt::sagres
