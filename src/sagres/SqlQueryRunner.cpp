#include "sagres/SqlQueryRunner.h"

#include "data/SqlGateway.h"
#include "sagres/StatementThread.h"

#include <QSqlError>
#include <QSqlQuery>

#include <deque>
#include <functional>

namespace zolt::sagres {

namespace {

class SqlRowCursor : public RowCursor
{
public:
    SqlRowCursor(const QSqlDatabase &database, const LayoutQuery &query,
                 QHash<QString, QSqlRecord> &shapes, StatementThread *thread)
        : m_query(database), m_shapes(shapes), m_sql(query.sql), m_thread(thread),
          m_batch(thread && thread->offThread() ? kThreadBatch : 1)
    {
        m_query.setForwardOnly(true);
        m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!m_query.prepare(query.sql)) {
            throw data::DatabaseError(
                QStringLiteral("Erro ao preparar a consulta:\n%1").arg(m_query.lastError().text()));
        }
        for (const QVariant &value : query.values)
            m_query.addBindValue(value);
        bool executed = false;
        call([&] { executed = m_query.exec(); });
        if (!executed) {
            throw data::DatabaseError(
                QStringLiteral("Erro ao executar a consulta:\n%1").arg(m_query.lastError().text()));
        }
    }

    bool next(QSqlRecord &record) override
    {
        if (m_rows.empty()) {
            if (m_done)
                return false;
            call([this] { fetch(); });
            if (m_rows.empty())
                return false;
        }
        record = std::move(m_rows.front());
        m_rows.pop_front();
        return true;
    }

private:
    // Handing each row from one thread to the other would cost more than reading it.
    static constexpr int kThreadBatch = 256;

    void call(const std::function<void()> &work)
    {
        if (m_thread)
            m_thread->run(work);
        else
            work();
    }

    // Up to m_batch rows into m_rows.
    void fetch()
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
            QSqlRecord record = m_shape;
            for (int i = 0; i < record.count(); ++i)
                record.setValue(i, m_query.value(i));
            m_rows.push_back(std::move(record));
        }
    }

    QSqlQuery m_query;
    QHash<QString, QSqlRecord> &m_shapes;
    QString m_sql;
    StatementThread *m_thread;
    int m_batch;
    QSqlRecord m_shape;
    std::deque<QSqlRecord> m_rows;
    bool m_done = false;
};

} // namespace

QList<QSqlRecord> SqlQueryRunner::select(const LayoutQuery &query)
{
    SqlRowCursor cursor(m_database, query, m_shapes, m_thread);
    QList<QSqlRecord> rows;
    QSqlRecord row;
    while (cursor.next(row))
        rows.append(row);
    return rows;
}

std::unique_ptr<RowCursor> SqlQueryRunner::open(const LayoutQuery &query)
{
    return std::make_unique<SqlRowCursor>(m_database, query, m_shapes, m_thread);
}

} // namespace zolt::sagres
