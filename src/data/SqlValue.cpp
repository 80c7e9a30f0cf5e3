/*
 * Strips the blank padding from CHAR values and leaves every other value as the driver gave it.
 * Both read overloads go through normalized(), using the column's field from the query's record.
 */
#include "data/SqlValue.h"

#include <QSqlField>
#include <QSqlRecord>

namespace zolt::data {

namespace {
// Firebird's SQL_TEXT type code (CHAR); the lowest bit marks a nullable column.
constexpr int FirebirdCharType = 452;

QString trimmedRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}
} // namespace

bool SqlValue::isFixedChar(const QSqlField &field)
{
    // Clearing the lowest bit makes nullable (453) and non-null (452) CHAR columns compare alike.
    return (field.typeID() & ~1) == FirebirdCharType;
}

QVariant SqlValue::normalized(const QSqlField &field, const QVariant &value)
{
    if (value.isNull() || !isFixedChar(field) || value.typeId() != QMetaType::QString)
        return value;
    return trimmedRight(value.toString());
}

QVariant SqlValue::read(const QSqlQuery &query, int index)
{
    return normalized(query.record().field(index), query.value(index));
}

QVariant SqlValue::read(const QSqlQuery &query, const QString &name)
{
    const int index = query.record().indexOf(name);
    // An unknown column name gives an invalid QVariant, not an error.
    return index < 0 ? QVariant() : read(query, index);
}

} // namespace zolt::data
