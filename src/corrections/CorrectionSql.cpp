#include "corrections/CorrectionSql.h"

#include "data/DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zolt::corrections {

int executeStatement(const QSqlDatabase &db, const QString &sql, const QVariantList &binds)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        throw data::DatabaseError(query.lastError().text());
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (!query.exec())
        throw data::DatabaseError(query.lastError().text());
    return query.numRowsAffected();
}

QString storedText(const QVariant &value)
{
    QString text = value.toString();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace zolt::corrections
