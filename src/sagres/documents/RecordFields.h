#pragma once

#include <QDate>
#include <QSqlRecord>
#include <QString>

// Reading a column of a layout's record by name or position. Null reads as empty text or the null
// date, which the value formats turn into the court's "nothing" values.
namespace zolt::sagres::fields {

// A column by its position, for statements whose columns are known; a position out of range
// reads as null. Trailing blanks are dropped: CHAR values arrive padded, and over the UTF-8
// connection to as many as four blanks per declared character ("1" of a CHAR(1) CASE reads
// "1   ").
inline QString text(const QSqlRecord &record, int column)
{
    const QVariant field = record.value(column);
    if (field.isNull())
        return QString();
    QString value = field.toString();
    qsizetype end = value.size();
    while (end > 0 && value.at(end - 1) == QLatin1Char(' '))
        --end;
    value.truncate(end);
    return value;
}

inline QString text(const QSqlRecord &record, const char *name)
{
    return text(record, record.indexOf(QLatin1String(name)));
}

inline bool isBlank(const QSqlRecord &record, const char *name)
{
    return text(record, name).trimmed().isEmpty();
}

inline QDate date(const QSqlRecord &record, const char *name)
{
    return record.value(QLatin1String(name)).toDate();
}

} // namespace zolt::sagres::fields
