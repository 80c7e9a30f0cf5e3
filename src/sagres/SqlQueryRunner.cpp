#include "sagres/SqlQueryRunner.h"

#include "data/SqlGateway.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zolt::sagres {

QList<QSqlRecord> SqlQueryRunner::select(const LayoutQuery &query)
{
    QSqlQuery q = data::SqlGateway::run(m_database, QStringLiteral("ler os registros do leiaute"),
                                        query.sql, query.values);
    QList<QSqlRecord> rows;
    while (q.next())
        rows.append(q.record());
    data::SqlGateway::checkAfterRead(q, QStringLiteral("ler os registros do leiaute"));
    return rows;
}

} // namespace zolt::sagres
