#pragma once

// What the document tests share: the suite database made once per test program from the
// suite's schema and the test's own rows, and a run's status list and error log as the lines
// the assertions compare.

#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "sagres/ErrorLog.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "sagres/SuiteLookup.h"
#include "sagres/documents/TermQueries.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <QStringList>
#include <memory>

namespace zolt::test {

inline std::unique_ptr<CreatedDatabase>
documentSuite(const char *rows, const QString &fileName = QStringLiteral("suite.fdb"))
{
    return CreatedDatabase::forSuite(fileName, data::SchemaScripts::suite(),
                                     CreatedDatabase::fixture(rows, QStringLiteral("dados")));
}

// "element icon records", one a line of the status list.
inline QStringList statusLines(const sagres::StatusList &status)
{
    QStringList lines;
    for (const sagres::StatusLine &line : status.lines())
        lines << QStringLiteral("%1 %2 %3")
                     .arg(line.element)
                     .arg(static_cast<int>(line.icon))
                     .arg(line.records);
    return lines;
}

// "SEQ/ID/ERRO", one an entry of the error log.
inline QStringList errorLines(const sagres::ErrorLog &log)
{
    QStringList lines;
    for (const sagres::ErrorEntry &e : log.entries())
        lines << QStringLiteral("%1/%2/%3").arg(e.SEQ).arg(e.ID, e.ERRO);
    return lines;
}

// One run of a document's layouts on the suite database, for the context the test set up:
// its own connection, opened, and the layout runner with its log and status list. Without a
// monitor the run is never cancelled.
struct DocumentRun
{
    DocumentRun(const CreatedDatabase &suite, sagres::RunContext &context,
                sagres::RunMonitor *monitor = nullptr)
        : connection(suite.location(), FirebirdTestTarget::credentials()),
          opened((connection.open(), true)), queries(connection.database()),
          runner(context, log, status, queries, monitor ? *monitor : quiet)
    {
        // As the run does before its documents.
        context.payableUnits =
            sagres::terms::payableUnits(sagres::SuiteLookup(connection.database()), context);
    }

    data::FirebirdConnection connection;
    bool opened;
    sagres::SqlQueryRunner queries;
    sagres::ErrorLog log;
    sagres::StatusList status;
    sagres::RunMonitor quiet;
    sagres::LayoutRunner runner;
};

} // namespace zolt::test
