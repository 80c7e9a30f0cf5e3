#pragma once

#include "sagres/QueryRunner.h"
#include "sagres/StatusList.h"

namespace zolt::sagres {

class ErrorLog;
struct RunContext;

// What a layout's checks may use while the layout runs: the run values, single lookups in the
// database, and the error log. Logging an error marks the layout's status line as having
// errors.
class LayoutScope
{
public:
    LayoutScope(const RunContext &run, ErrorLog &log, QueryRunner &queries)
        : m_run(run), m_log(log), m_queries(queries)
    {
    }

    const RunContext &run() const { return m_run; }
    QList<QSqlRecord> select(const LayoutQuery &query) { return m_queries.select(query); }

    // ESCREVE_ERRO for this layout; the status becomes "with errors".
    void error(int seq, const QString &tipo, const QString &id, const QString &erro,
               const QString &solucao);

    StatusState state() const { return m_state; }
    void setState(StatusState state) { m_state = state; }

private:
    const RunContext &m_run;
    ErrorLog &m_log;
    QueryRunner &m_queries;
    StatusState m_state = StatusState::Correct;
};

} // namespace zolt::sagres
