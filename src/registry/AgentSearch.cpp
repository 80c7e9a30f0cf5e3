/*
 * Queries the agents whose TIPO is above '0', with a missing TIPO counted as '0'. The kind is
 * named without a CONTADOR case, and the result is kept in m_rows with the first row current.
 * search adds a code or name condition. current and statusText read the current row. find runs the
 * same base query for one code on a throwaway instance.
 */
#include "registry/AgentSearch.h"

#include "registry/AgentKinds.h"
#include "util/SqlFilter.h"

namespace zolt::registry {

namespace {

QString baseSql()
{
    return QStringLiteral("SELECT CODIGO, CPF, NOME, ") +
           AgentKinds::nameSql(QStringLiteral("TIPO"), false) +
           QStringLiteral(" AS TIPO FROM TCEPI_AGENTEPOLITICO WHERE COALESCE(TIPO, '0') > '0'");
}

} // namespace

void AgentSearch::search(Option option, const QString &text)
{
    QString sql = baseSql();
    QVariantMap params;
    const QString typed = text.trimmed();
    if (!typed.isEmpty()) {
        if (option == Option::Code) {
            bool number = false;
            const int code = typed.toInt(&number);
            sql += QStringLiteral(" AND CODIGO = :codigo");
            // A non-numeric code binds -1, so the search returns nothing instead of ignoring the
            // filter.
            params.insert(QStringLiteral(":codigo"), number ? code : -1);
        } else {
            const util::SqlCondition condition =
                util::FILTRO_PESQUISA(QStringLiteral("NOME"),
                                      option == Option::Contains ? QLatin1Char(';') + text : text);
            // An empty condition adds nothing, so every agent that has a kind is listed.
            if (!condition.isEmpty()) {
                sql += QStringLiteral(" AND ") + condition.text;
                for (const auto &[name, value] : condition.values)
                    params.insert(name, value);
            }
        }
    }
    m_rows.open(m_db, sql + QStringLiteral(" ORDER BY CODIGO"), params);
    m_rows.first();
}

std::optional<AgentChoice> AgentSearch::current() const
{
    const int row = m_rows.currentRow();
    if (!m_rows.isOpen() || row < 0)
        return std::nullopt;
    return AgentChoice{m_rows.value(row, QStringLiteral("CODIGO")).toInt(),
                       m_rows.value(row, QStringLiteral("CPF")).toString(),
                       m_rows.value(row, QStringLiteral("NOME")).toString()};
}

QString AgentSearch::statusText() const
{
    return QStringLiteral(" Registro %1 de %2").arg(m_rows.currentRow() + 1).arg(m_rows.rowCount());
}

std::optional<AgentChoice> AgentSearch::find(const QSqlDatabase &db, int codigo)
{
    AgentSearch search(db);
    search.m_rows.open(db, baseSql() + QStringLiteral(" AND CODIGO = ?"), QVariantList{codigo});
    search.m_rows.first();
    return search.current();
}

} // namespace zolt::registry
