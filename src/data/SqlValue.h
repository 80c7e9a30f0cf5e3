#pragma once

#include <QSqlQuery>
#include <QVariant>

class QSqlField;
class QSqlRecord;

namespace zolt::data {

// Reading values from Firebird through QtSql. The driver hands CHAR values back padded to the
// column's width in bytes of the connection character set (a CHAR(1) "S" arrives as "S   ").
// Firebird itself ignores trailing blanks of CHAR values in comparisons, so they carry no
// meaning and are dropped here; VARCHAR values are returned exactly as stored.
struct SqlValue
{
    static bool isFixedChar(const QSqlField &field);
    static QVariant normalized(const QSqlField &field, const QVariant &value);
    // The value of column index of the current row.
    static QVariant read(const QSqlQuery &query, int index);
    // The value of a column by name (case-insensitive, as the database folds names).
    static QVariant read(const QSqlQuery &query, const QString &name);
};

} // namespace zolt::data
