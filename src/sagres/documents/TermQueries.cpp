#include "sagres/documents/TermQueries.h"

namespace zolt::sagres::terms {

QString unitsSent(const RunContext &run)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCT T.CODLO AS UNIDADE FROM TABUNIDADE T"
        " JOIN DESDIS D ON D.CODLO = T.CODLO JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
        " WHERE D.EXTRA = 'N' AND T.CODLO IS NOT NULL AND T.CODLO <> ''"
        " UNION SELECT DISTINCT P.CODLO_ANT AS UNIDADE FROM DESPES P"
        " JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT LEFT JOIN DESDIS D ON D.FICHA = P.FICHA"
        " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
        " WHERE E.EMPRESA IS NOT NULL AND P.CODLO_ANT IS NOT NULL AND P.CODLO_ANT <> ''"
        " UNION SELECT DISTINCT P.CODLO_ANT AS UNIDADE FROM CALCULA_APAGAR(");
    sql += run.period.sqlFrom();
    sql +=
        QStringLiteral(") C JOIN DESDIS D ON D.FICHA = C.FICHA JOIN DESPES P ON P.PKEMP = C.PKEMP"
                       " LEFT JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT"
                       " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                       " WHERE D.BALCO LIKE '3211%' AND C.VADEM > 0 AND P.CODLO_ANT IS NOT NULL"
                       " AND P.CODLO_ANT <> ''");
    if (run.period.isJanuary()) {
        sql += QStringLiteral(" UNION SELECT DISTINCT T.CODLO AS UNIDADE FROM TABEMPRESA E"
                              " LEFT JOIN TABUNIDADE T ON T.CODLO = E.CODLO_TCE"
                              " WHERE E.CODLO_TCE IS NOT NULL AND E.CODLO_TCE <> ''");
    }
    return sql;
}

} // namespace zolt::sagres::terms
