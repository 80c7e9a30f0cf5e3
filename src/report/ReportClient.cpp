/*
 * Reads the fields that report headers print from the first CADCLI row and trims each one; when
 * the table has no row, every field stays empty.
 */
#include "report/ReportClient.h"

#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zolt::report {

ReportClient ReportClient::read(const QSqlDatabase &db)
{
    // With no ORDER BY, the database decides which row FIRST 1 returns.
    QSqlQuery query = data::SqlGateway::run(
        db, QStringLiteral("ler o registro do cliente"),
        QStringLiteral("SELECT FIRST 1 MEXER, CLNT1, ENDERE, CGC FROM CADCLI"));
    ReportClient client;
    if (query.next()) {
        client.year = data::SqlValue::read(query, 0).toString().trimmed();
        client.name = data::SqlValue::read(query, 1).toString().trimmed();
        client.address = data::SqlValue::read(query, 2).toString().trimmed();
        client.cnpj = data::SqlValue::read(query, 3).toString().trimmed();
    }
    return client;
}

} // namespace zolt::report
