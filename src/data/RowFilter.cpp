/*
 * Resolves filter conditions and sort keys against a dataset's columns once and stores each with
 * its column index, so the per-row checks in accepts() and lessThan() read values by position.
 * Those calls must get the same field list that was passed to setConditions() or setSort(). The
 * static resolve() and matches() serve a row search instead: resolve() converts the wanted values
 * once, and matches() then tests each row against them. Throughout, a null value equals only
 * another null.
 */
#include "data/RowFilter.h"

#include "data/DataSetError.h"
#include "data/FieldValue.h"

namespace zolt::data {

namespace {

bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

Qt::CaseSensitivity sensitivity(bool caseInsensitive)
{
    return caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

bool equal(const DataField &field, const QVariant &a, const QVariant &b, bool caseInsensitive)
{
    // A null never equals a non-null (null against 0 gives false), so FieldValue::compare only
    // ever sees two non-null values.
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    return FieldValue::compare(field, a, b, caseInsensitive) == 0;
}

} // namespace

int RowFilter::indexOf(const QList<DataField> &fields, const QString &name)
{
    for (int i = 0; i < fields.size(); ++i) {
        // Names match without regard to case, and the first of two like-named columns wins; an
        // unknown name throws DataSetError.
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw DataSetError(QStringLiteral("Campo %1 não encontrado.").arg(name));
}

void RowFilter::setConditions(const QList<DataField> &fields,
                              const QList<FilterCondition> &conditions)
{
    // The result is built in a local list and assigned only at the end, so a throw from indexOf()
    // or convert() leaves the previous conditions in place.
    QList<QPair<int, FilterCondition>> resolved;
    for (FilterCondition condition : conditions) {
        const int index = indexOf(fields, condition.field);
        // Equal values on non-text columns are converted once here so every row compares in the
        // field's own representation; text and StartsWith or Contains keep the caller's value,
        // since they compare text forms.
        if (condition.match == Match::Equal && fields[index].type != FieldType::Text)
            condition.value = FieldValue::convert(fields[index], condition.value);
        resolved.append({index, condition});
    }
    m_conditions = resolved;
}

void RowFilter::setSort(const QList<DataField> &fields, const QList<SortKey> &keys)
{
    QList<QPair<int, SortKey>> resolved;
    for (const SortKey &key : keys)
        resolved.append({indexOf(fields, key.field), key});
    m_sort = resolved;
}

void RowFilter::clear()
{
    m_conditions.clear();
    m_sort.clear();
}

QList<SortKey> RowFilter::sortKeys() const
{
    QList<SortKey> keys;
    for (const auto &entry : m_sort)
        keys << entry.second;
    return keys;
}

bool RowFilter::accepts(const QList<DataField> &fields, const QList<QVariant> &values) const
{
    for (const auto &[index, condition] : m_conditions) {
        // The row's values must follow the column order of the fields given to setConditions(), or
        // the stored index reads the wrong column.
        const QVariant &value = values[index];
        const auto cs = sensitivity(condition.caseInsensitive);
        switch (condition.match) {
        case Match::Equal:
            if (!equal(fields[index], value, condition.value, condition.caseInsensitive))
                return false;
            break;
        case Match::StartsWith:
            // A null column value never passes StartsWith or Contains, not even with an empty
            // pattern.
            if (isNull(value) || !value.toString().startsWith(condition.value.toString(), cs))
                return false;
            break;
        case Match::Contains:
            if (isNull(value) || !value.toString().contains(condition.value.toString(), cs))
                return false;
            break;
        }
    }
    return true;
}

bool RowFilter::lessThan(const QList<DataField> &fields, const QList<QVariant> &a,
                         const QList<QVariant> &b) const
{
    for (const auto &[index, key] : m_sort) {
        // With keys (A ascending, B descending), equal A values give order 0 and move on to B; if
        // B gives 1, the descending key returns true and row a sorts first.
        const int order =
            FieldValue::compare(fields[index], a[index], b[index], key.caseInsensitive);
        if (order != 0)
            return key.descending ? order > 0 : order < 0;
    }
    // When every key ties, both directions return false, which keeps the order strict.
    return false;
}

bool RowFilter::resolve(const QList<DataField> &fields, const QVariantMap &values, bool partialKey,
                        QList<QPair<int, QVariant>> &resolved)
{
    resolved.clear();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int index = indexOf(fields, it.key());
        const DataField &field = fields[index];
        // Text searched by its beginning stays as given for the prefix test, and a null on a text
        // column stays null rather than going through convert().
        if (field.type == FieldType::Text && (partialKey || isNull(it.value()))) {
            resolved.append({index, it.value()});
            continue;
        }
        try {
            // A fixed-width column may hold more characters than a caller's value: compare
            // texts as they are, without the column's length check.
            DataField unlimited = field;
            unlimited.size = field.type == FieldType::Text ? 0 : field.size;
            resolved.append({index, FieldValue::convert(unlimited, it.value())});
        } catch (const DataSetError &) {
            // A value that cannot be converted makes the whole search fail; resolved may then hold
            // only the entries before it.
            return false;
        }
    }
    return true;
}

bool RowFilter::matches(const QList<DataField> &fields, const QList<QVariant> &values,
                        const QList<QPair<int, QVariant>> &wanted, bool caseInsensitive,
                        bool partialKey)
{
    for (const auto &[index, value] : wanted) {
        const QVariant &actual = values[index];
        // The prefix rule applies only to non-null text; everything else uses equal(), so a null
        // wanted value matches only null cells.
        if (partialKey && fields[index].type == FieldType::Text && !isNull(value)) {
            if (isNull(actual) ||
                !actual.toString().startsWith(value.toString(), sensitivity(caseInsensitive)))
                return false;
        } else if (!equal(fields[index], actual, value, caseInsensitive)) {
            return false;
        }
    }
    return true;
}

} // namespace zolt::data
