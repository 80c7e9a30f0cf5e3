#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace zolt::registry {

// The kinds of political agent: the stored value and the name shown.
struct AgentKinds
{
    // '1' "PREFEITO" ... '8' "SUPERINTENDENTE", in order.
    static const QList<std::pair<QString, QString>> &all();
    // The name of a stored kind; empty for an unknown one. '0' is "CONTADOR" in the lists.
    static QString name(const QString &kind);
    // The SQL CASE that names TIPO, e.g. for a list column; withAccountant adds '0'.
    static QString nameSql(const QString &column, bool withAccountant, int lastKind = 8);
};

} // namespace zolt::registry
