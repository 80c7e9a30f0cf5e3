#include "annexes/WarehouseUnits.h"

#include "data/SqlGateway.h"
#include "data/SqlValue.h"

namespace zolt::annexes {

QString WarehouseUnits::padded(const QString &code)
{
    const QString trimmed = code.trimmed();
    return trimmed.isEmpty() ? trimmed : trimmed.rightJustified(9, QLatin1Char('0'));
}

std::optional<QString> WarehouseUnits::nameOf(const QSqlDatabase &db, const QString &code)
{
    QSqlQuery query = data::SqlGateway::run(
        db, QStringLiteral("procurar a unidade / setor"),
        QStringLiteral("SELECT DESTI FROM DESTINO WHERE COD = ?"), {padded(code)});
    if (!query.next())
        return std::nullopt;
    return data::SqlValue::read(query, 0).toString().trimmed();
}

QList<std::pair<QString, QString>> WarehouseUnits::all(const QSqlDatabase &db)
{
    QSqlQuery query = data::SqlGateway::run(
        db, QStringLiteral("ler as unidades / setores"),
        QStringLiteral("SELECT COD, DESTI FROM DESTINO WHERE COD IS NOT NULL ORDER BY COD"));
    QList<std::pair<QString, QString>> units;
    while (query.next())
        units.append({data::SqlValue::read(query, 0).toString().trimmed(),
                      data::SqlValue::read(query, 1).toString().trimmed()});
    return units;
}

} // namespace zolt::annexes
