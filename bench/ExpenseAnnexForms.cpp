// Annex VI two ways on a demo workspace: the lines with their movements from four grouped
// statements merged in memory (what the program does), and from one statement that correlates
// twelve sums with each line (the way the annex was first written). Prints each form's time,
// best of the runs, and whether both give the same lines. Not a test: run it by hand,
//   ZOLT_HOME=<workspace> build/bench/bench_expense_annex_forms [month] [runs]
#include "annexes/AnnexReportBuilder.h"
#include "annexes/ExpenseAnnex.h"
#include "data/FirebirdConnection.h"
#include "data/RunSnapshot.h"
#include "data/SqlGateway.h"
#include "report/Decimal.h"
#include "shell/config/Workspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace zolt;
using annexes::Annex;

namespace {

// Turns rows into text that can be compared. Each row becomes its three keys, then every movement
// field and the three totals written through Decimal. Numbers that differ only in their variant
// type therefore print alike.
QStringList canonical(const QList<Annex::Row> &rows)
{
    QStringList fields = annexes::ExpenseAnnex::movementFields();
    fields << QStringLiteral("DOTAC") << QStringLiteral("RESTOSPAGAR")
           << QStringLiteral("SALDODISPONIVEL");
    QStringList lines;
    for (const Annex::Row &row : rows) {
        QStringList parts{row.value(QStringLiteral("CODLO")).toString(),
                          row.value(QStringLiteral("CFPRO")).toString(),
                          row.value(QStringLiteral("CATEC")).toString()};
        for (const QString &field : fields)
            parts << report::Decimal::fromVariant(row.value(field)).toText();
        lines << parts.join(QLatin1Char(';'));
    }
    // Sorting makes the comparison ignore the order in which each form returns its rows.
    lines.sort();
    return lines;
}

// Runs form runs times and returns the fastest time in milliseconds. rows keeps the result of the
// last run. With runs 0, form never runs: rows is left unchanged and the result is 1e12.
template <typename Form> double best(int runs, Form form, QList<Annex::Row> &rows)
{
    double fastest = 1e12;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        rows = form();
        fastest = std::min(fastest, double(timer.nsecsElapsed()) / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The defaults are June and 3 runs; toInt gives 0 for text that is not a number.
    const int month = args.size() > 1 ? args[1].toInt() : 6;
    const int runs = args.size() > 2 ? args[2].toInt() : 3;
    try {
        const config::Workspace workspace = config::Workspace::load();
        const std::unique_ptr<data::FirebirdConnection> connection = workspace.openSuiteDatabase();
        const QSqlDatabase db = connection->database();
        // The year is taken from the first CADCLI row.
        const int year = data::SqlGateway::scalar(db, QStringLiteral("exercício"),
                                                  QStringLiteral("SELECT FIRST 1 MEXER FROM "
                                                                 "CADCLI"))
                             .toInt();
        annexes::AnnexSelection selection;
        selection.period = annexes::AnnexPeriod(year, month);
        const annexes::ExpenseAnnex annex;
        // A single snapshot covers both forms, so they read the same data and their rows can be
        // compared.
        data::RunSnapshot snapshot(db);
        QList<Annex::Row> grouped;
        QList<Annex::Row> correlated;
        const double groupedMs = best(
            runs,
            [&] {
                // The grouped form: the annex's line statement is run, and prepare then merges the
                // movements into those lines.
                return annex.prepare(db, selection,
                                     annexes::AnnexReportBuilder::rowsOf(
                                         db, QStringLiteral("linhas"), annex.query(selection)));
            },
            grouped);
        const double correlatedMs = best(
            runs,
            [&] {
                // The correlated form: a single statement returns the lines with their sums, and
                // derive then completes each row in place.
                QList<Annex::Row> rows = annexes::AnnexReportBuilder::rowsOf(
                    db, QStringLiteral("linhas"),
                    annexes::ExpenseAnnex::correlatedQuery(selection));
                for (Annex::Row &row : rows)
                    annexes::ExpenseAnnex::derive(row);
                return rows;
            },
            correlated);
        snapshot.end();
        std::printf("anexo VI, mês %02d, %lld linhas\n", month, qint64(grouped.size()));
        std::printf("  somas agrupadas:     %8.0f ms\n", groupedMs);
        std::printf("  somas correlatas:    %8.0f ms\n", correlatedMs);
        // Dividing by at least 1 ms avoids dividing by zero. Example: grouped 0.4 ms and
        // correlated 50 ms print 50.0x.
        std::printf("  razão:               %8.1fx\n", correlatedMs / std::max(groupedMs, 1.0));
        const bool same = canonical(grouped) == canonical(correlated);
        std::printf("  mesmas linhas:       %s\n", same ? "sim" : "NÃO");
        // The exit code is 1 when the two forms give different lines, whatever the times.
        return same ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
