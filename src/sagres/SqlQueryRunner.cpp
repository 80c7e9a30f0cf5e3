#include "sagres/SqlQueryRunner.h"

#include "data/SqlGateway.h"
#include "sagres/ReadAheadWorker.h"

#include <QSqlError>
#include <QSqlQuery>

#include <functional>
#include <future>
#include <vector>

namespace zolt::sagres {

// Where the runner's calls into the engine are made: on the read-ahead thread once it exists
// and a cursor reads ahead, or where they are asked for.
struct SqlQueryRunner::Engine
{
    std::unique_ptr<ReadAheadWorker> worker;
    int aheadOpen = 0; // cursors reading ahead on the worker; none: the worker has nothing queued

    bool throughWorker() const { return worker && aheadOpen > 0; }

    void call(const std::function<void()> &work)
    {
        if (throughWorker())
            worker->run(work);
        else
            work();
    }
};

namespace {

// Handing each row from one thread to the other would cost more than reading it.
constexpr int kThreadBatch = 256;

// Rows as their values only, one after the other: the thread that reads the engine makes no
// record per row (a record copies its fields' names and types); the reader fills its own.
struct RowBatch
{
    std::vector<QVariant> values;
    std::size_t at = 0; // the first value not yet handed out
    bool empty() const { return at >= values.size(); }
    void clear()
    {
        values.clear();
        at = 0;
    }
    void swap(RowBatch &other)
    {
        values.swap(other.values);
        std::swap(at, other.at);
    }
};

class SqlRowCursor : public RowCursor
{
public:
    SqlRowCursor(const QSqlDatabase &database, const LayoutQuery &query,
                 QHash<QString, QSqlRecord> &shapes, SqlQueryRunner::Engine &engine, bool readAhead)
        : m_query(database), m_shapes(shapes), m_sql(query.sql), m_engine(engine),
          m_readAhead(readAhead && engine.worker)
    {
        if (m_readAhead)
            ++m_engine.aheadOpen;
        m_batch = m_engine.throughWorker() ? kThreadBatch : 1;
        m_query.setForwardOnly(true);
        m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (m_readAhead) {
            // The statement is prepared, run and its first rows read on the read-ahead thread;
            // the caller goes on and meets a failure at its first row.
            m_ahead = m_engine.worker->post([this, query] {
                start(query);
                fetch(m_next);
            });
            return;
        }
        m_engine.call([&] { start(query); });
    }

    ~SqlRowCursor() override
    {
        // The statement is freed where the engine's other calls are made, after the rows that
        // were being read ahead.
        try {
            if (m_ahead.valid())
                m_ahead.wait();
            m_engine.call([this] { m_query.clear(); });
        } catch (...) {
            // Nothing is left to read; the statement goes with the connection.
        }
        if (m_readAhead)
            --m_engine.aheadOpen;
    }

    bool next(QSqlRecord &record) override
    {
        if (m_rows.empty()) {
            m_rows.clear();
            if (m_readAhead) {
                if (!m_ahead.valid())
                    return false;
                std::exchange(m_ahead, {}).get(); // rethrows what the fetch threw
                m_rows.swap(m_next);
                if (!m_done)
                    fetchAhead();
            } else {
                if (m_done)
                    return false;
                m_engine.call([this] { fetch(m_rows); });
            }
            if (m_rows.empty())
                return false;
        }
        // A record the caller passes again keeps its fields; only their values change.
        if (!sameShape(record))
            record = m_shape;
        for (int i = 0; i < record.count(); ++i)
            record.setValue(i, std::move(m_rows.values[m_rows.at++]));
        return true;
    }

private:
    void start(const LayoutQuery &query)
    {
        if (!m_query.prepare(query.sql)) {
            throw data::DatabaseError(
                QStringLiteral("Erro ao preparar a consulta:\n%1").arg(m_query.lastError().text()));
        }
        for (const QVariant &value : query.values)
            m_query.addBindValue(value);
        if (!m_query.exec()) {
            throw data::DatabaseError(
                QStringLiteral("Erro ao executar a consulta:\n%1").arg(m_query.lastError().text()));
        }
    }

    // The next batch is read on the read-ahead thread while the caller works through this one.
    void fetchAhead()
    {
        m_ahead = m_engine.worker->post([this] { fetch(m_next); }, true);
    }

    bool sameShape(const QSqlRecord &record) const
    {
        if (record.count() != m_shape.count())
            return false;
        for (int i = 0; i < record.count(); ++i) {
            if (record.fieldName(i) != m_shape.fieldName(i))
                return false;
        }
        return true;
    }

    // Up to m_batch rows into rows.
    void fetch(RowBatch &rows)
    {
        for (int n = 0; n < m_batch; ++n) {
            if (!m_query.next()) {
                m_done = true;
                // The driver reports a failed fetch only through lastError().
                if (m_query.lastError().isValid()) {
                    throw data::DatabaseError(
                        QStringLiteral("Erro ao ler o resultado da consulta:\n%1")
                            .arg(m_query.lastError().text()));
                }
                m_query.finish();
                return;
            }
            // The driver's record() looks up every column in the system tables; the columns of
            // a statement are learnt once, and each row only fills in its values.
            if (m_shape.isEmpty()) {
                auto known = m_shapes.constFind(m_sql);
                if (known == m_shapes.constEnd())
                    known = m_shapes.insert(m_sql, m_query.record());
                m_shape = *known;
            }
            for (int i = 0; i < m_shape.count(); ++i)
                rows.values.push_back(m_query.value(i));
        }
    }

    QSqlQuery m_query;
    QHash<QString, QSqlRecord> &m_shapes;
    QString m_sql;
    SqlQueryRunner::Engine &m_engine;
    bool m_readAhead;
    int m_batch = 1;
    QSqlRecord m_shape;
    RowBatch m_rows;
    RowBatch m_next;           // filled on the read-ahead thread
    std::future<void> m_ahead; // the fetch of m_next, while it is under way or unclaimed
    bool m_done = false;
};

} // namespace

SqlQueryRunner::SqlQueryRunner(QSqlDatabase database)
    : m_database(std::move(database)), m_engine(std::make_unique<Engine>())
{
}

SqlQueryRunner::~SqlQueryRunner() = default;

QList<QSqlRecord> SqlQueryRunner::select(const LayoutQuery &query)
{
    SqlRowCursor cursor(m_database, query, m_shapes, *m_engine, false);
    QList<QSqlRecord> rows;
    QSqlRecord row;
    while (cursor.next(row))
        rows.append(row);
    return rows;
}

std::unique_ptr<RowCursor> SqlQueryRunner::open(const LayoutQuery &query)
{
    return std::make_unique<SqlRowCursor>(m_database, query, m_shapes, *m_engine, false);
}

std::unique_ptr<RowCursor> SqlQueryRunner::openAhead(const LayoutQuery &query)
{
    if (!m_engine->worker)
        m_engine->worker = std::make_unique<ReadAheadWorker>();
    return std::make_unique<SqlRowCursor>(m_database, query, m_shapes, *m_engine, true);
}

} // namespace zolt::sagres
