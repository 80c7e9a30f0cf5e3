/*
 * Answers the plan engine's queries. Plan queries open a connection of their own for each call,
 * and suite queries reuse the connection passed in. Both go through fetchAll, which turns the
 * whole result into column names plus rows.
 */
#include "data/TPCASPDataZOLT.h"

#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zolt::data {

TPCASPDataZOLT::TPCASPDataZOLT(QSqlDatabase suite, PlanLocator planLocator, Credentials credentials)
    : m_suite(std::move(suite)), m_planLocator(std::move(planLocator)),
      m_credentials(std::move(credentials))
{
}

pcasp::PCASPResultTable TPCASPDataZOLT::fetchAll(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query =
        SqlGateway::run(db, QStringLiteral("ler o plano de contas"), sql, QVariantList{});
    // Column names come from the record before the first next(), so a query with no rows still
    // returns its columns.
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << SqlValue::normalized(record.field(i), query.value(i));
        rows << row;
    }
    return pcasp::PCASPResultTable(columns, rows);
}

pcasp::PCASPResultTable TPCASPDataZOLT::ConsultaPCASP(const QString &sql)
{
    // A fresh connection per query: it is closed (and removed) when this scope ends, whether
    // the query worked or not, so the next query starts clean.
    FirebirdConnection plan(m_planLocator(), m_credentials);
    plan.open();
    return fetchAll(plan.database(), sql);
}

pcasp::PCASPResultTable TPCASPDataZOLT::ConsultaSistema(const QString &sql)
{
    return fetchAll(m_suite, sql);
}

} // namespace zolt::data
