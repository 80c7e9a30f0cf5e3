#include "sagres/SqlQueryRunner.h"

#include "data/DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zolt::sagres {

QList<QSqlRecord> SqlQueryRunner::select(const LayoutQuery &query)
{
    QSqlQuery q(m_database);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(query.sql)) {
        throw data::DatabaseError(
            QStringLiteral("Erro ao preparar a consulta:\n%1").arg(q.lastError().text()));
    }
    for (const QVariant &value : query.values)
        q.addBindValue(value);
    if (!q.exec()) {
        throw data::DatabaseError(
            QStringLiteral("Erro ao executar a consulta:\n%1").arg(q.lastError().text()));
    }
    QList<QSqlRecord> rows;
    while (q.next())
        rows.append(q.record());
    return rows;
}

} // namespace zolt::sagres
