/*
 * Keeps fragments keyed by kind in a std::map. A repeated insert replaces the earlier fragment,
 * find's pointer stays valid while the table lives, and kinds comes out in ascending order.
 */
#include "pcasp/ContaCorrenteTable.h"

namespace zolt::pcasp {

void ContaCorrenteTable::insert(int tipo, ContaCorrenteFragment fragment)
{
    m_rows.insert_or_assign(tipo, std::move(fragment));
}

const ContaCorrenteFragment *ContaCorrenteTable::find(int tipo) const
{
    const auto it = m_rows.find(tipo);
    return it == m_rows.end() ? nullptr : &it->second;
}

QList<int> ContaCorrenteTable::kinds() const
{
    QList<int> result;
    for (const auto &row : m_rows)
        result << row.first;
    return result;
}

} // namespace zolt::pcasp
