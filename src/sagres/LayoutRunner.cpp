#include "sagres/LayoutRunner.h"

#include "sagres/DocumentContentError.h"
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
    int written = 0;
    const std::optional<LayoutQuery> query = layout.query(m_run);
    std::unique_ptr<RowCursor> rows = query ? m_queries.open(*query) : nullptr;
    QSqlRecord first;
    if (!rows || !rows->next(first)) {
        if (query)
            layout.noRecords(scope);
        scope.setState(StatusState::NothingFound);
    } else {
        // The status line counts what went into the document: a layout may read a record and
        // leave it out (a supplier sent in an earlier month).
        written = writeRecords(layout, first, *rows, doc, scope);
    }
    rows.reset();

    m_monitor.layoutDone();
    m_status.ESCREVE_ESTATUS_XML(layout.name(), document, scope.state(), written);
    pollCancel();
}

// The rows arrive one at a time from the statement and none is kept after it is written, so
// the record count is known only at the end: the monitor is told the total is unknown (0).
int LayoutRunner::writeRecords(Layout &layout, QSqlRecord &record, RowCursor &rows,
                               DocumentWriter &doc, LayoutScope &scope)
{
    const int depth = doc.depth();
    int done = 0;
    int written = 0;
    m_monitor.recordsStarted(0);
    m_reported = 0;
    m_sinceReport.start();
    do {
        layout.check(record, scope);
        const qint64 elements = doc.elementCount();
        try {
            layout.write(record, doc, m_run);
        } catch (const DocumentContentError &e) {
            throw DocumentContentError(e.message() + recordKey(layout, record));
        }
        if (doc.depth() != depth) {
            throw GenerationError(
                QStringLiteral("O leiaute %1 deixou elementos abertos no arquivo.")
                    .arg(layout.name()));
        }
        if (doc.elementCount() != elements) {
            ++written;
            m_run.ARQUIVOEXPORTAR = true;
        }
        reportProgress(++done);
        if (m_run.Parar)
            throw SilentAbort();
    } while (rows.next(record));
    if (m_reported != done) {
        m_monitor.recordsDone(done);
        m_reported = done;
    }
    return written;
}

// Names the record a document refused by its key (the layout's key columns, else the first
// column of its statement), so that the user finds it in the suite.
QString LayoutRunner::recordKey(const Layout &layout, const QSqlRecord &record)
{
    if (record.isEmpty())
        return QString();
    QStringList columns = layout.keyColumns();
    if (columns.isEmpty())
        columns << record.fieldName(0);
    QStringList parts;
    for (const QString &column : columns) {
        parts << QStringLiteral("%1 = %2").arg(column, record.value(column).toString().trimmed());
    }
    return QStringLiteral("\nLeiaute %1, registro %2.")
        .arg(layout.name(), parts.join(QStringLiteral(", ")));
}

void LayoutRunner::reportProgress(int done)
{
    if (m_sinceReport.elapsed() < m_intervalMs)
        return;
    m_monitor.recordsDone(done);
    m_reported = done;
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
