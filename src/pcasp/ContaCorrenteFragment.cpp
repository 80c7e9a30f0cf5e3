/*
 * Holds one kind's select text, an optional group-by text and the column names, and answers a mode
 * letter with the matching one. The constructor is private, so every fragment comes from one of
 * the three factories.
 */
#include "pcasp/ContaCorrenteFragment.h"

#include "pcasp/SelectListAliases.h"

namespace zolt::pcasp {

ContaCorrenteFragment::ContaCorrenteFragment(QString select, std::optional<QString> groupBy,
                                             QStringList names)
    : m_select(std::move(select)), m_groupBy(std::move(groupBy)), m_names(std::move(names))
{
}

ContaCorrenteFragment ContaCorrenteFragment::selectOnly(QString select, QStringList names)
{
    return ContaCorrenteFragment(std::move(select), std::nullopt, std::move(names));
}

ContaCorrenteFragment ContaCorrenteFragment::grouped(QString select, QStringList names)
{
    // The group-by is derived before select is moved into the fragment; reversing the two steps
    // would derive it from a moved-from string.
    QString groupBy = dropAliasClauses(select);
    return ContaCorrenteFragment(std::move(select), std::move(groupBy), std::move(names));
}

ContaCorrenteFragment ContaCorrenteFragment::withGroupBy(QString select, QString groupBy,
                                                         QStringList names)
{
    return ContaCorrenteFragment(std::move(select), std::move(groupBy), std::move(names));
}

// Mode letters compare exactly, so "s" or an unknown letter gives nothing, as does "G" on a
// selectOnly fragment.
std::optional<QVariant> ContaCorrenteFragment::forMode(const QString &modo) const
{
    if (modo == QLatin1String("S"))
        return QVariant(m_select);
    if (modo == QLatin1String("G") && m_groupBy)
        return QVariant(*m_groupBy);
    if (modo == QLatin1String("A"))
        return QVariant(m_names);
    return std::nullopt;
}

} // namespace zolt::pcasp
