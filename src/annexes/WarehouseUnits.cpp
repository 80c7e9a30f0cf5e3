/*
 * Reads the warehouse units table DESTINO: one unit's name by code, the whole list, or a filtered
 * search. Codes pass through padded before any lookup or prefix match, so the typed form and the
 * stored nine-digit form meet. Every code and name read back is trimmed.
 */
#include "annexes/WarehouseUnits.h"

#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "util/SqlFilter.h"

namespace zolt::annexes {

QString WarehouseUnits::padded(const QString &code)
{
    const QString trimmed = code.trimmed();
    // Trimming comes first, and an empty code stays empty; rightJustified does not cut, so " 123 "
    // becomes "000000123" while a ten-character code comes back unchanged.
    return trimmed.isEmpty() ? trimmed : trimmed.rightJustified(9, QLatin1Char('0'));
}

std::optional<QString> WarehouseUnits::nameOf(const QSqlDatabase &db, const QString &code)
{
    QSqlQuery query = data::SqlGateway::run(
        db, QStringLiteral("procurar a unidade / setor"),
        QStringLiteral("SELECT DESTI FROM DESTINO WHERE COD = ?"), {padded(code)});
    // No matching row gives no name rather than an empty one.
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

QList<std::pair<QString, QString>> WarehouseUnits::search(const QSqlDatabase &db,
                                                          SearchOption option, const QString &text)
{
    // The inner join keeps only units whose EMPRESA has a row in TABEMPRESA, so a search can find
    // fewer units than all does.
    QString sql = QStringLiteral(
        "SELECT DESTINO.COD AS CODIGO, DESTINO.DESTI AS DESCRICAO FROM DESTINO INNER JOIN "
        "TABEMPRESA ON TABEMPRESA.EMPRESA = DESTINO.EMPRESA WHERE DESTINO.COD IS NOT NULL");
    QVariantMap values;
    // A blank text with the code option adds no condition, so every unit is found; "12" is matched
    // as the prefix "000000012".
    if (option == SearchOption::Code && !text.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND DESTINO.COD STARTING WITH :codigo");
        values.insert(QStringLiteral(":codigo"), padded(text));
    } else if (option == SearchOption::BeginsWith) {
        const util::SqlCondition condition =
            util::FILTRO_PESQUISA(QStringLiteral("DESTINO.DESTI"), text, QStringLiteral("nome"));
        if (!condition.isEmpty())
            sql += QStringLiteral(" AND ") + condition.text;
        for (const auto &[name, value] : condition.values)
            values.insert(name, value);
    } else if (option == SearchOption::Contains) {
        int n = 0;
        // Blank terms are skipped without using up a placeholder number, so "a; ;b" binds :termo0
        // to "A" and :termo1 to "B". Both sides are upper-cased, so the match ignores case.
        for (const QString &term : text.split(QLatin1Char(';'))) {
            if (term.trimmed().isEmpty())
                continue;
            const QString name = QStringLiteral(":termo%1").arg(n++);
            sql += QStringLiteral(" AND POSITION(%1 IN UPPER(DESTINO.DESTI)) > 0").arg(name);
            values.insert(name, term.trimmed().toUpper());
        }
    }
    sql += QStringLiteral(" ORDER BY DESTINO.COD");
    QSqlQuery query =
        data::SqlGateway::run(db, QStringLiteral("pesquisar as unidades / setores"), sql, values);
    QList<std::pair<QString, QString>> units;
    while (query.next())
        units.append({data::SqlValue::read(query, 0).toString().trimmed(),
                      data::SqlValue::read(query, 1).toString().trimmed()});
    return units;
}

} // namespace zolt::annexes
