#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace zolt::util {

// A condition to append to a statement's WHERE, with the values it needs. The values are bound
// to the named placeholders, never pasted into the text, so what a user ticks or types cannot
// change the statement.
struct SqlCondition
{
    QString text;                               // empty: no condition
    QList<std::pair<QString, QVariant>> values; // placeholder (":name") and its value
    bool isEmpty() const { return text.isEmpty(); }
};

// The column equals one of the ticked items; an empty item matches a null column. No ticked
// item gives no condition. Every ticked item counts, however many: leaving some out would
// silently hide rows the user asked for.
SqlCondition FILTRO_LISTA(const QStringList &tickedItems, const QString &column,
                          const QString &placeholderPrefix = QStringLiteral("lista"));

// A typed search: the text is split at ";" into terms (all but the last trimmed) and upper-cased;
// the upper-cased column must begin with the first term and contain every further one.
SqlCondition FILTRO_PESQUISA(const QString &column, const QString &search,
                             const QString &placeholderPrefix = QStringLiteral("pesquisa"));

} // namespace zolt::util
