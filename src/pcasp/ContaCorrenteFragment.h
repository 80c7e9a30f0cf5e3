#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace zolt::pcasp {

// What a state plan offers for one kind of account detail: the select-list text ("S"), the
// group-by text ("G") when the kind offers one, and the names of the detail's columns ("A").
class ContaCorrenteFragment
{
public:
    // Offers "A" and "S" only.
    static ContaCorrenteFragment selectOnly(QString select, QStringList names);
    // Offers "A", "S" and "G", the group-by being the select list without its aliases.
    static ContaCorrenteFragment grouped(QString select, QStringList names);
    // Offers "A", "S" and a group-by text of its own.
    static ContaCorrenteFragment withGroupBy(QString select, QString groupBy, QStringList names);

    // A text for "S" and "G", a QStringList for "A"; nothing for a mode the kind does not offer.
    std::optional<QVariant> forMode(const QString &modo) const;

    const QString &select() const { return m_select; }
    const std::optional<QString> &groupBy() const { return m_groupBy; }
    const QStringList &columnNames() const { return m_names; }

private:
    ContaCorrenteFragment(QString select, std::optional<QString> groupBy, QStringList names);

    QString m_select;
    std::optional<QString> m_groupBy;
    QStringList m_names;
};

} // namespace zolt::pcasp
