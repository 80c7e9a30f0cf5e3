/*
 * Maps the suite's revenue codes to the court's codes. query lists every budget revenue, plus each
 * valid deduction referring to 9510, with its court code, both in full and cut to 8 characters.
 * load reads these rows once into two hashes, keeping the first court code seen for each key.
 * DEVOLVE_RECEITA pads the code and loads on first use. It then looks the code up in full, then by
 * its first 8 characters, and otherwise sends those 8 characters.
 */
#include "sagres/documents/RevenueRelation.h"

#include "sagres/QueryRunner.h"
#include "sagres/documents/RecordFields.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

// Marking the relation loaded keeps load from ever running, since m_queries stays null here.
RevenueRelation::RevenueRelation(QHash<QString, QString> byCode,
                                 QHash<QString, QString> byShortCode)
    : m_loaded(true), m_byCode(std::move(byCode)), m_byShortCode(std::move(byShortCode))
{
}

// Budget revenues with their court codes, then the deductions of revenue 9510 as "9" and the
// rest of their code; points removed. Ordered by code, the first row of a code is the one used.
QString RevenueRelation::query()
{
    // A deduction's code is '9' followed by characters 2 to 12 of its own code: '1112.04.00.00'
    // becomes '9112.04.00.0', then '911204000' without points, and '91120400' short.
    return QStringLiteral(
        "SELECT CAST(REPLACE(RECDIS.CODRE, '.', '') AS VARCHAR(25)) AS CODRE,"
        " CAST(SUBSTRING(REPLACE(RECDIS.CODRE, '.', '') FROM 1 FOR 8) AS VARCHAR(25))"
        " AS CODRE_CURTO, CAST(RECDIS.COD_TCE AS VARCHAR(21)) AS COD_TCE,"
        " CAST(RECDIS.EXP_TCE AS VARCHAR(1)) AS EXP_TCE"
        " FROM RECDIS"
        " UNION"
        " SELECT CAST(REPLACE(SUBSTRING('9' || SUBSTRING(D.CODRE FROM 2 FOR 11) FROM 1 FOR 15),"
        " '.', '') AS VARCHAR(25)),"
        " CAST(SUBSTRING(REPLACE(SUBSTRING('9' || SUBSTRING(D.CODRE FROM 2 FOR 11) FROM 1 FOR 15),"
        " '.', '') FROM 1 FOR 8) AS VARCHAR(25)),"
        " CAST(D.COD_TCE AS VARCHAR(21)), CAST(R.EXP_TCE AS VARCHAR(1))"
        " FROM RECORC_DEDUCOES D"
        " INNER JOIN RECDIS R ON R.FICHA = D.FICHA"
        " INNER JOIN RECTAB T ON T.CODRE = D.CODRE"
        " WHERE R.EXTRA = 'N' AND SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510'"
        " AND T.VALIDO = 'S'"
        " ORDER BY 1");
}

void RevenueRelation::load()
{
    // Set before the select, so a later call does not read again even if this one stopped partway.
    m_loaded = true;
    const QList<QSqlRecord> rows = m_queries->select(LayoutQuery{query(), {}});
    for (const QSqlRecord &r : rows) {
        const QString courtCode = fields::text(r, "COD_TCE");
        const QString code = fields::text(r, "CODRE");
        if (!m_byCode.contains(code))
            m_byCode.insert(code, courtCode);
        const QString shortCode = fields::text(r, "CODRE_CURTO");
        if (!m_byShortCode.contains(shortCode))
            m_byShortCode.insert(shortCode, courtCode);
    }
}

QString RevenueRelation::DEVOLVE_RECEITA(const QString &receita)
{
    QString code = receita;
    // Codes under 10 characters are padded with zeros: '1112' becomes '1112000000'.
    if (code.size() < 10)
        code = (code + QStringLiteral("000000000")).left(10);
    if (!m_loaded)
        load();
    // A deduction is sent under its own code.
    if (code.startsWith(QLatin1Char('9')))
        return code.left(9);
    // The full lookup goes through SO_NUMEROS, while the short one uses the first 8 characters as
    // given.
    const auto found = m_byCode.constFind(util::SO_NUMEROS(code));
    if (found != m_byCode.constEnd())
        return *found;
    const auto shortFound = m_byShortCode.constFind(code.left(8));
    if (shortFound != m_byShortCode.constEnd())
        return *shortFound;
    return code.left(8);
}

} // namespace zolt::sagres
