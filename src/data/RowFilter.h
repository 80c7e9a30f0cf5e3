#pragma once

#include "data/DataField.h"

#include <QList>
#include <QPair>
#include <QVariant>

namespace zolt::data {

enum class Match { Equal, StartsWith, Contains };

// "field matches value". StartsWith and Contains compare the text forms of the values.
struct FilterCondition
{
    QString field;
    QVariant value;
    Match match = Match::Equal;
    bool caseInsensitive = false;
};

struct SortKey
{
    QString field;
    bool descending = false;
    bool caseInsensitive = false;
};

// The conditions and the sort order of a dataset's visible rows, resolved against its columns.
class RowFilter
{
public:
    // Both throw DataSetError for an unknown field or a value that cannot be of the field's kind,
    // leaving the filter as it was.
    void setConditions(const QList<DataField> &fields, const QList<FilterCondition> &conditions);
    void setSort(const QList<DataField> &fields, const QList<SortKey> &keys);
    void clear();

    bool accepts(const QList<DataField> &fields, const QList<QVariant> &values) const;
    bool hasSort() const { return !m_sort.isEmpty(); }
    QList<SortKey> sortKeys() const;
    // Strict weak order of two rows by the sort keys (stable sorting keeps load order on ties).
    bool lessThan(const QList<DataField> &fields, const QList<QVariant> &a,
                  const QList<QVariant> &b) const;

    // Values converted to the fields' kinds for locate(); a value that cannot be of its field's
    // kind gives false (nothing can match it). Text stays text when matched by its beginning.
    static bool resolve(const QList<DataField> &fields, const QVariantMap &values, bool partialKey,
                        QList<QPair<int, QVariant>> &resolved);
    static bool matches(const QList<DataField> &fields, const QList<QVariant> &values,
                        const QList<QPair<int, QVariant>> &wanted, bool caseInsensitive,
                        bool partialKey);

private:
    static int indexOf(const QList<DataField> &fields, const QString &name);

    QList<QPair<int, FilterCondition>> m_conditions;
    QList<QPair<int, SortKey>> m_sort;
};

} // namespace zolt::data
