/*
 * Looks up application links (vínculos) in VINCODIGO and VINGRUPO for the link search and for the
 * link boxes. read lists codes under their groups, optionally only those carried by a revenue,
 * expense or bank-account row. missingText checks typed boxes by prefix. names looks up the exact
 * group and code rows.
 */
#include "annexes/ApplicationLinks.h"

#include "data/SqlGateway.h"
#include "data/SqlValue.h"

namespace zolt::annexes {

QList<ApplicationLinks::Link> ApplicationLinks::read(const QSqlDatabase &db, bool onlyUsed)
{
    // A link counts as used when at least one row of RECDIS, DESDIS or DESCON carries the same
    // group and code.
    const QString used = QStringLiteral(
        " WHERE EXISTS (SELECT 1 FROM RECDIS R WHERE R.VINGRUPO = A.VINGRUPO AND "
        "R.VINCODIGO = A.VINCODIGO) OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.VINGRUPO = "
        "A.VINGRUPO AND D.VINCODIGO = A.VINCODIGO) OR EXISTS (SELECT 1 FROM DESCON C WHERE "
        "C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO)");
    const QString sql =
        QStringLiteral("SELECT A.VINGRUPO, B.VINGRUPONOME, A.VINCODIGO, A.VINCODIGONOME "
                       "FROM VINCODIGO A ") +
        (onlyUsed ? QStringLiteral("INNER JOIN VINGRUPO B ON B.VINGRUPO = A.VINGRUPO") + used
                  : QStringLiteral("LEFT JOIN VINGRUPO B ON B.VINGRUPO = A.VINGRUPO")) +
        QStringLiteral(" ORDER BY A.VINGRUPO, A.VINCODIGO");
    QSqlQuery query = data::SqlGateway::run(db, QStringLiteral("ler os vínculos"), sql);
    QList<Link> links;
    while (query.next()) {
        const auto text = [&](int column) {
            return data::SqlValue::read(query, column).toString().trimmed();
        };
        // Fields in Link order: group, group name, code, code name, all trimmed.
        links.append({text(0), text(1), text(2), text(3)});
    }
    return links;
}

std::optional<QString> ApplicationLinks::missingText(const QSqlDatabase &db, const QString &group,
                                                     const QString &code)
{
    const QString g = group.trimmed();
    const QString c = code.trimmed();
    // With no code typed, only the group is checked; both boxes empty returns nothing without any
    // query.
    if (c.isEmpty()) {
        // STARTING WITH is a prefix match, so typing "1" is satisfied by a group "100".
        if (g.isEmpty() ||
            data::SqlGateway::scalar(
                db, QStringLiteral("procurar o grupo de vínculo"),
                QStringLiteral("SELECT FIRST 1 1 FROM VINGRUPO WHERE VINGRUPO STARTING WITH ?"),
                {g})
                .isValid())
            return std::nullopt;
        return QStringLiteral("Não existem vinculos iniciando com ") + g;
    }
    // Both boxes are matched as prefixes together, so code "0" must begin a code within a group
    // that begins with g.
    if (data::SqlGateway::scalar(db, QStringLiteral("procurar o vínculo"),
                                 QStringLiteral("SELECT FIRST 1 1 FROM VINCODIGO WHERE VINGRUPO "
                                                "STARTING WITH ? AND VINCODIGO STARTING WITH ?"),
                                 {g, c})
            .isValid())
        return std::nullopt;
    // Quotes both typed values so that the user sees exactly what was searched for.
    return QStringLiteral("Não existem vinculos iniciando com grupo \"") + g +
           QStringLiteral("\" and subgrupo iniciando com \"") + c + QLatin1Char('"');
}

std::pair<QString, QString> ApplicationLinks::names(const QSqlDatabase &db, const QString &group,
                                                    const QString &code)
{
    const QString g = group.trimmed();
    const QString c = code.trimmed();
    // Unlike missingText, this is an exact match; when there is no row, the scalar converts to an
    // empty string.
    const QString groupName =
        g.isEmpty()
            ? QString()
            : data::SqlGateway::scalar(
                  db, QStringLiteral("ler o nome do grupo de vínculo"),
                  QStringLiteral("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = ?"), {g})
                  .toString()
                  .trimmed();
    // The code's name is looked up with the group even when the group box is empty.
    const QString codeName =
        c.isEmpty()
            ? QString()
            : data::SqlGateway::scalar(db, QStringLiteral("ler o nome do vínculo"),
                                       QStringLiteral("SELECT VINCODIGONOME FROM VINCODIGO "
                                                      "WHERE VINGRUPO = ? AND VINCODIGO = ?"),
                                       {g, c})
                  .toString()
                  .trimmed();
    return {groupName, codeName};
}

} // namespace zolt::annexes
