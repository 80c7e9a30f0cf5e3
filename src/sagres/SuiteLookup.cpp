/*
 * Wraps the suite database for one-shot queries: every call goes through SqlGateway::run with its
 * values bound, and the readers copy the results out as a single value, a column, or name-to-value
 * rows. After the last next(), checkRead turns a failed fetch into an error, so an empty result
 * means no rows and not a read that broke off. entityType queries only after isEntityCode accepts
 * the text.
 */
#include "sagres/SuiteLookup.h"

#include "data/SqlGateway.h"
#include "data/SqlValue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zolt::sagres {

namespace {

const QString kPurpose = QStringLiteral("consultar o banco de dados");

QSqlQuery run(const QSqlDatabase &database, const QString &sql, const QVariantList &values)
{
    return data::SqlGateway::run(database, kPurpose, sql, values);
}

// A fetch that failed (a cancelled statement among others) is an error, never "no more rows".
void checkRead(const QSqlQuery &q)
{
    data::SqlGateway::checkAfterRead(q, kPurpose);
}

} // namespace

QVariant SuiteLookup::scalar(const QString &sql, const QVariantList &values) const
{
    QVariant result;
    QSqlQuery q = run(m_database, sql, values);
    // Only the first row is read; without one, checkRead tells an empty result (a null QVariant is
    // returned) apart from a failed fetch.
    if (q.next())
        result = data::SqlValue::read(q, 0);
    else
        checkRead(q);
    return result;
}

QVariantList SuiteLookup::column(const QString &sql, const QVariantList &values) const
{
    QVariantList result;
    QSqlQuery q = run(m_database, sql, values);
    while (q.next())
        result.append(data::SqlValue::read(q, 0));
    // Checked after the loop so that a fetch failing midway throws instead of returning the rows
    // read so far.
    checkRead(q);
    return result;
}

void SuiteLookup::execute(const QString &sql, const QVariantList &values) const
{
    run(m_database, sql, values);
}

QList<QVariantMap> SuiteLookup::rows(const QString &sql, const QVariantList &values) const
{
    QList<QVariantMap> result;
    QSqlQuery q = run(m_database, sql, values);
    while (q.next()) {
        const QSqlRecord record = q.record();
        QVariantMap row;
        // QVariantMap keys are the field names, so two columns with the same name keep only the
        // later value; alias such columns in the SQL.
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), data::SqlValue::read(q, i));
        result.append(row);
    }
    checkRead(q);
    return result;
}

bool SuiteLookup::isEntityCode(const QString &entity)
{
    bool ok = false;
    // The text is trimmed first, so " 12 " passes while "12a" fails.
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
