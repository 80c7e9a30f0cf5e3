/*
 * Reads TABEMPRESA for the entity search. open() fills the data set the grid browses, and
 * entityAt() and current() copy one of its rows into an EntityChoice. find() reads a single entity
 * into a data set of its own.
 */
#include "sagres/EntitySearch.h"

namespace zolt::sagres {

namespace {
const QString kSelect = QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP, TIPO FROM TABEMPRESA");
} // namespace

// Zero and null both mean no managing unit, so either gives empty text; any other value gives the
// integer as decimal text.
QString EntityChoice::courtCode() const
{
    if (CODAUDESP.isNull() || CODAUDESP.toLongLong() == 0)
        return QString();
    return QString::number(CODAUDESP.toLongLong());
}

void EntitySearch::open(bool showAll)
{
    // Without showAll only types 1 and 2 are listed, and ORDER BY EMPRESA keeps the list in code
    // order.
    const QString where = showAll ? QString() : QStringLiteral(" WHERE TIPO IN ('1', '2')");
    m_rows.open(m_db, kSelect + where + QStringLiteral(" ORDER BY EMPRESA"));
    m_rows.setCaption(QStringLiteral("CODAUDESP"), QStringLiteral("SAGRES"));
    m_rows.first();
}

std::optional<EntityChoice> EntitySearch::entityAt(int row) const
{
    // A search that is not open, or a row that is negative or past the end, gives no entity.
    if (!m_rows.isOpen() || row < 0 || row >= m_rows.rowCount())
        return std::nullopt;
    return EntityChoice{m_rows.value(row, QStringLiteral("EMPRESA")).toInt(),
                        m_rows.value(row, QStringLiteral("NOME")).toString(),
                        m_rows.value(row, QStringLiteral("CODAUDESP")),
                        m_rows.value(row, QStringLiteral("TIPO")).toString().trimmed()};
}

std::optional<EntityChoice> EntitySearch::find(const QSqlDatabase &db, int empresa)
{
    data::DataSet rows;
    rows.open(db, kSelect + QStringLiteral(" WHERE EMPRESA = ?"), QVariantList{empresa});
    if (rows.isEmpty())
        return std::nullopt;
    return EntityChoice{rows.value(0, QStringLiteral("EMPRESA")).toInt(),
                        rows.value(0, QStringLiteral("NOME")).toString(),
                        rows.value(0, QStringLiteral("CODAUDESP")),
                        rows.value(0, QStringLiteral("TIPO")).toString().trimmed()};
}

} // namespace zolt::sagres
