/*
 * Statement helpers shared by the corrections. executeStatement runs one bound SQL through
 * SqlGateway and returns the affected rows; storedText normalizes column text for comparison.
 */
#include "corrections/CorrectionSql.h"

#include "data/DatabaseError.h"
#include "data/SqlGateway.h"

#include <QSqlQuery>

namespace zolt::corrections {

int executeStatement(const QSqlDatabase &db, const QString &sql, const QVariantList &binds)
{
    QSqlQuery query(db);
    try {
        data::SqlGateway::runOn(query, QStringLiteral("aplicar a correção"), sql,
                                data::SqlGateway::positional(binds));
    } catch (const data::SqlError &error) {
        // The caller names the row; the engine's reason is what it adds.
        throw data::DatabaseError(error.engineText());
    }
    return query.numRowsAffected();
}

QString storedText(const QVariant &value)
{
    QString text = value.toString();
    // Only trailing spaces go: "  12  " becomes "  12".
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace zolt::corrections
