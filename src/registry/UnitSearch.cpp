/*
 * Builds the one statement of the units sent in the exercise year and runs it for the search
 * dialog, for checking a typed unit and for the fill-all command. search keeps its result in
 * m_rows, which current, statusText and dataSet read. find and unitsForFillAll open their own
 * dataset on each call and leave m_rows alone.
 */
#include "registry/UnitSearch.h"

#include "util/SqlFilter.h"

#include <QRegularExpression>

namespace zolt::registry {

// Four selects are joined by UNION and ordered by unit code (ORDER BY 1). condition follows the
// WHERE of the first three, while the fourth, the entities' own units through E.CODLO_TCE, is
// never filtered by it. The payables select hands CALCULA_APAGAR the string "01.01." followed by
// the digits of m_year.
QString UnitSearch::unitsSql(const QString &condition, bool fillAll) const
{
    // The year comes from the client record; only its digits are used.
    const QString year = QString(m_year).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // The whole name, as long as the column holds it: a cut to fewer characters than a stored
    // name has is a conversion error of the engine, not a shorter name.
    const QString name = fillAll ? QStringLiteral("T.NOME")
                                 : QStringLiteral("COALESCE(T.NOME,'UNIDADE ORÇAMENTARIA')");
    // In the fill-all form an entity's unit without a name gets an empty name instead of the
    // placeholder.
    const QString entityName = fillAll ? QStringLiteral("COALESCE(T.NOME,'')") : name;
    QString sql =
        QStringLiteral("SELECT T.CODLO AS UNIDADE, ") + name +
        QStringLiteral(" AS NOME FROM TABUNIDADE T JOIN DESDIS D ON D.CODLO = T.CODLO"
                       " JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                       " WHERE D.EXTRA = 'N' AND T.CODLO IS NOT NULL AND T.CODLO <> ''") +
        condition + QStringLiteral(" UNION SELECT P.CODLO_ANT, ") + name +
        QStringLiteral(" FROM DESPES P JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT"
                       " LEFT JOIN DESDIS D ON D.FICHA = P.FICHA"
                       " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                       " WHERE P.CODLO_ANT IS NOT NULL AND P.CODLO_ANT <> ''") +
        condition + QStringLiteral(" UNION SELECT P.CODLO_ANT, ") + name +
        QStringLiteral(" FROM CALCULA_APAGAR('01.01.") + year +
        QStringLiteral("') C JOIN DESDIS D ON D.FICHA = C.FICHA"
                       " JOIN DESPES P ON P.PKEMP = C.PKEMP"
                       " LEFT JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT"
                       " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                       " WHERE D.BALCO LIKE '3211%' AND C.VADEM > 0 AND P.CODLO_ANT IS NOT NULL"
                       " AND P.CODLO_ANT <> ''") +
        condition + QStringLiteral(" UNION SELECT T.CODLO, ") + entityName +
        QStringLiteral(" FROM TABEMPRESA E LEFT JOIN TABUNIDADE T ON T.CODLO = E.CODLO_TCE"
                       " LEFT JOIN TCEPI_GESTOR G ON G.UNIDADE = T.CODLO"
                       " LEFT JOIN TCEPI_AGENTEPOLITICO A ON A.CODIGO = G.CODIGO_AG"
                       " WHERE E.CODLO_TCE IS NOT NULL AND E.CODLO_TCE <> ''");
    // Appended after the fourth WHERE, so it limits only the entities' units, to those with a row
    // in TCEPI_GESTOR whose agent exists; the other three selects are unaffected.
    if (fillAll)
        sql += QStringLiteral(" AND A.CODIGO IS NOT NULL");
    return sql + QStringLiteral(" ORDER BY 1");
}

void UnitSearch::search(Option option, const QString &text)
{
    QString condition;
    QVariantMap params;
    const QString typed = text.trimmed();
    // Blank text adds no condition, so the dialog lists every unit.
    if (!typed.isEmpty()) {
        if (option == Option::Code) {
            // The typed code becomes a prefix, e.g. "02" matches 02.001 and 02.15.
            condition = QStringLiteral(" AND T.CODLO LIKE :codigo");
            params.insert(QStringLiteral(":codigo"), typed + QLatin1Char('%'));
        } else {
            // The name options leave the condition and its placeholders to FILTRO_PESQUISA.
            // Contains puts ';' before the text it hands over, and every placeholder returned is
            // bound.
            const util::SqlCondition filter =
                util::FILTRO_PESQUISA(QStringLiteral("T.NOME"),
                                      option == Option::Contains ? QLatin1Char(';') + text : text);
            condition = QStringLiteral(" AND ") + filter.text;
            for (const auto &[name, value] : filter.values)
                params.insert(name, value);
        }
    }
    m_rows.open(m_db, unitsSql(condition, false), params);
    // Positions on the first row so current() and statusText() have a row whenever anything was
    // found.
    m_rows.first();
}

std::optional<UnitChoice> UnitSearch::current() const
{
    const int row = m_rows.currentRow();
    // nullopt when no search has run or nothing matched.
    if (!m_rows.isOpen() || row < 0)
        return std::nullopt;
    return UnitChoice{m_rows.value(row, QStringLiteral("UNIDADE")).toString().trimmed(),
                      m_rows.value(row, QStringLiteral("NOME")).toString().trimmed()};
}

QString UnitSearch::statusText() const
{
    // currentRow is zero-based, so the first of 12 rows reads " Registro 1 de 12".
    return QStringLiteral(" Registro %1 de %2").arg(m_rows.currentRow() + 1).arg(m_rows.rowCount());
}

std::optional<UnitChoice> UnitSearch::find(const QString &code)
{
    const QString typed = code.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    // The comparison is exact after trimming both sides, so a prefix such as "02" does not find
    // 02.001.
    data::DataSet units;
    units.open(m_db, unitsSql(QString(), false));
    for (int row = 0; row < units.rowCount(); ++row) {
        if (units.value(row, QStringLiteral("UNIDADE")).toString().trimmed() == typed)
            return UnitChoice{typed, units.value(row, QStringLiteral("NOME")).toString().trimmed()};
    }
    return std::nullopt;
}

QList<UnitChoice> UnitSearch::unitsForFillAll()
{
    data::DataSet units;
    units.open(m_db, unitsSql(QString(), true));
    QList<UnitChoice> found;
    QStringList seen; // a unit named in two selects comes once
    // UNION drops only identical rows, so one code can come twice with different names; the first
    // row in code order keeps its name, and rows without a code are skipped.
    for (int row = 0; row < units.rowCount(); ++row) {
        const QString unit = units.value(row, QStringLiteral("UNIDADE")).toString().trimmed();
        if (unit.isEmpty() || seen.contains(unit))
            continue;
        seen << unit;
        found.append({unit, units.value(row, QStringLiteral("NOME")).toString().trimmed()});
    }
    return found;
}

} // namespace zolt::registry
