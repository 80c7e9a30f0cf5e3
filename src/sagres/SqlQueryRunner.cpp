#include "sagres/SqlQueryRunner.h"

#include "data/SqlGateway.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zolt::sagres {

namespace {

class SqlRowCursor : public RowCursor
{
public:
    SqlRowCursor(const QSqlDatabase &database, const LayoutQuery &query,
                 QHash<QString, QSqlRecord> &shapes)
        : m_query(database), m_shapes(shapes), m_sql(query.sql)
    {
        m_query.setForwardOnly(true);
        m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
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

    bool next(QSqlRecord &record) override
    {
        if (m_done)
            return false;
        if (!m_query.next()) {
            m_done = true;
            // The driver reports a failed fetch only through lastError().
            if (m_query.lastError().isValid()) {
                throw data::DatabaseError(QStringLiteral("Erro ao ler o resultado da consulta:\n%1")
                                              .arg(m_query.lastError().text()));
            }
            m_query.finish();
            return false;
        }
        // The driver's record() looks up every column in the system tables; the columns of a
        // statement are learnt once, and each row only fills in its values.
        if (m_shape.isEmpty()) {
            auto known = m_shapes.constFind(m_sql);
            if (known == m_shapes.constEnd())
                known = m_shapes.insert(m_sql, m_query.record());
            m_shape = *known;
        }
        record = m_shape;
        for (int i = 0; i < record.count(); ++i)
            record.setValue(i, m_query.value(i));
        return true;
    }

private:
    QSqlQuery m_query;
    QHash<QString, QSqlRecord> &m_shapes;
    QString m_sql;
    QSqlRecord m_shape;
    bool m_done = false;
};

} // namespace

QList<QSqlRecord> SqlQueryRunner::select(const LayoutQuery &query)
{
    SqlRowCursor cursor(m_database, query, m_shapes);
    QList<QSqlRecord> rows;
    QSqlRecord row;
    while (cursor.next(row))
        rows.append(row);
    return rows;
}

std::unique_ptr<RowCursor> SqlQueryRunner::open(const LayoutQuery &query)
{
    return std::make_unique<SqlRowCursor>(m_database, query, m_shapes);
}

} // namespace zolt::sagres
