#include "sagres/SuiteLookup.h"

#include "data/SqlGateway.h"
#include "data/SqlValue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zolt::sagres {

namespace {

QSqlQuery run(const QSqlDatabase &database, const QString &sql, const QVariantList &values)
{
    return data::SqlGateway::run(database, QStringLiteral("consultar o banco de dados"), sql,
                                 values);
}

} // namespace

QVariant SuiteLookup::scalar(const QString &sql, const QVariantList &values) const
{
    QSqlQuery q = run(m_database, sql, values);
    return q.next() ? data::SqlValue::read(q, 0) : QVariant();
}

QVariantList SuiteLookup::column(const QString &sql, const QVariantList &values) const
{
    QSqlQuery q = run(m_database, sql, values);
    QVariantList result;
    while (q.next())
        result.append(data::SqlValue::read(q, 0));
    return result;
}

void SuiteLookup::execute(const QString &sql, const QVariantList &values) const
{
    run(m_database, sql, values);
}

QList<QVariantMap> SuiteLookup::rows(const QString &sql, const QVariantList &values) const
{
    QSqlQuery q = run(m_database, sql, values);
    QList<QVariantMap> result;
    while (q.next()) {
        const QSqlRecord record = q.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), data::SqlValue::read(q, i));
        result.append(row);
    }
    return result;
}

bool SuiteLookup::isEntityCode(const QString &entity)
{
    bool ok = false;
    entity.trimmed().toInt(&ok);
    return ok;
}

QString SuiteLookup::entityType(const QString &entity) const
{
    if (!isEntityCode(entity))
        return QString();
    return scalar(QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = ?"),
                  {entity.trimmed().toInt()})
        .toString()
        .trimmed();
}

} // namespace zolt::sagres
