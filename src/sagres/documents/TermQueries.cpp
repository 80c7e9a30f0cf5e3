/*
 * Builds the SQL text that the term layouts use to find budget units. payableUnitsQuery calls the
 * CALCULA_APAGAR procedure once for the period. payableUnits runs it through the SuiteLookup and
 * returns the units as strings, which the run keeps. payableUnitRows then turns those stored units
 * into bound one-row SELECTs, so later statements do not call the procedure again. unitsSent joins
 * the budget, carried-over, payable and January branches with UNION and appends its bound values
 * to the caller's list.
 */
#include "sagres/documents/TermQueries.h"

namespace zolt::sagres::terms {

QString payableUnitsQuery(const RunContext &run)
{
    // The period's sqlFrom() is spliced as text into the procedure's argument list. DISTINCT with
    // ORDER BY 1 yields each non-blank unit once, sorted.
    return QStringLiteral("SELECT DISTINCT P.CODLO_ANT AS UNIDADE FROM CALCULA_APAGAR(") +
           run.period.sqlFrom() +
           QStringLiteral(
               ") C JOIN DESDIS D ON D.FICHA = C.FICHA JOIN DESPES P ON P.PKEMP = C.PKEMP"
               " WHERE D.BALCO LIKE '3211%' AND C.VADEM > 0 AND P.CODLO_ANT IS NOT NULL"
               " AND P.CODLO_ANT <> '' ORDER BY 1");
}

QStringList payableUnits(const SuiteLookup &lookup, const RunContext &run)
{
    QStringList units;
    for (const QVariant &unit : lookup.column(payableUnitsQuery(run)))
        units << unit.toString();
    return units;
}

QString payableUnitRows(const RunContext &run, QVariantList &values)
{
    QStringList rows;
    for (const QString &unit : run.payableUnits) {
        // The CAST gives the parameter a type the UNION can match. RDB$DATABASE has one row, so
        // each unit gives exactly one row. Example: units "01", "02" give two SELECTs joined by
        // UNION, and values gains "01" then "02".
        rows << QStringLiteral("SELECT CAST(? AS VARCHAR(10)) AS UNIDADE FROM RDB$DATABASE");
        values << unit;
    }
    // No units give an empty string, because join on an empty list returns empty.
    return rows.join(QStringLiteral(" UNION "));
}

QString unitsSent(const RunContext &run, QVariantList &values)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCT T.CODLO AS UNIDADE FROM TABUNIDADE T"
        " JOIN DESDIS D ON D.CODLO = T.CODLO JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
        " WHERE D.EXTRA = 'N' AND T.CODLO IS NOT NULL AND T.CODLO <> ''"
        " UNION SELECT DISTINCT P.CODLO_ANT AS UNIDADE FROM DESPES P"
        " JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT LEFT JOIN DESDIS D ON D.FICHA = P.FICHA"
        " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
        " WHERE E.EMPRESA IS NOT NULL AND P.CODLO_ANT IS NOT NULL AND P.CODLO_ANT <> ''");
    // The fixed branches above have no placeholders, so the values appended here line up with the
    // only ? marks in the statement.
    const QString payables = payableUnitRows(run, values);
    if (!payables.isEmpty())
        sql += QStringLiteral(" UNION ") + payables;
    if (run.period.isJanuary()) {
        sql += QStringLiteral(" UNION SELECT DISTINCT T.CODLO AS UNIDADE FROM TABEMPRESA E"
                              " LEFT JOIN TABUNIDADE T ON T.CODLO = E.CODLO_TCE"
                              " WHERE E.CODLO_TCE IS NOT NULL AND E.CODLO_TCE <> ''");
    }
    return sql;
}

} // namespace zolt::sagres::terms
