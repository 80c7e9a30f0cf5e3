#pragma once

#include <QElapsedTimer>
#include <QSqlRecord>
#include <QString>

namespace zolt::sagres {

class DocumentWriter;
class ErrorLog;
class Layout;
class LayoutScope;
class QueryRunner;
class RowCursor;
class RunMonitor;
class StatusList;
struct RunContext;

// The one way every layout of every SAGRES document runs: open its status line, show its
// title, run its query, then for each record as it is read its checks, its elements, the progress
// and the cancel poll, and close the status line with the layout's state and records.
//
// "Cancelar" is seen between records and after the layout: it throws SilentAbort, and the
// document being built is discarded by its writer.
class LayoutRunner
{
public:
    LayoutRunner(RunContext &run, ErrorLog &log, StatusList &status, QueryRunner &queries,
                 RunMonitor &monitor);

    // Runs one layout whose elements go under the current element of doc (the root).
    void run(Layout &layout, const QString &document, DocumentWriter &doc);

    // How often record progress and window input are passed on (0: after every record).
    // Progress costs a clock read per record; the window is touched a few times a second.
    void setProgressInterval(int milliseconds) { m_intervalMs = milliseconds; }

    RunContext &context() const { return m_run; }
    ErrorLog &errorLog() const { return m_log; }
    StatusList &status() const { return m_status; }
    QueryRunner &queries() const { return m_queries; }
    RunMonitor &monitor() const { return m_monitor; }

    // The record count the progress shows: the last one reported, kept after its layout ends.
    int recordsShown() const { return m_reported; }

    // Lets the window handle input, then aborts silently when the user cancelled.
    void pollCancel();

private:
    // The records written; the progress counts the records read.
    int writeRecords(Layout &layout, QSqlRecord &record, RowCursor &rows, DocumentWriter &doc,
                     LayoutScope &scope);
    static QString recordKey(const Layout &layout, const QSqlRecord &record);
    void reportProgress(int done);

    RunContext &m_run;
    ErrorLog &m_log;
    StatusList &m_status;
    QueryRunner &m_queries;
    RunMonitor &m_monitor;
    int m_intervalMs = 100;
    int m_reported = 0;
    QElapsedTimer m_sinceReport;
};

} // namespace zolt::sagres
