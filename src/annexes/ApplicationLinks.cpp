#include "annexes/ApplicationLinks.h"

#include "data/SqlGateway.h"
#include "data/SqlValue.h"

namespace zolt::annexes {

QList<ApplicationLinks::Link> ApplicationLinks::read(const QSqlDatabase &db, bool onlyUsed)
{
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
        links.append({text(0), text(1), text(2), text(3)});
    }
    return links;
}

} // namespace zolt::annexes
