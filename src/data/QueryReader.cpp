#include "data/QueryReader.h"

#include "data/DatabaseError.h"
#include "data/FieldValue.h"
#include "data/SqlGateway.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace zolt::data {

namespace {

FieldType kindOf(const QSqlField &column)
{
    switch (column.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
        return FieldType::Integer;
    case QMetaType::LongLong:
        return FieldType::LargeInt;
    case QMetaType::Double:
        return column.precision() > 0 ? FieldType::Numeric : FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::Text;
    }
}

// The column as the driver describes it. Text lengths come in bytes of the connection's
// character set, and CHAR columns (SQL_TEXT) are padded by the engine to that byte length.
DataField fieldFrom(const QSqlField &column, int bytesPerChar)
{
    DataField field;
    field.name = column.name();
    field.table = column.tableName();
    field.type = kindOf(column);
    if (field.type == FieldType::Numeric) {
        field.scale = column.precision();
        // A table's column reports its declared precision; an expression only its storage.
        field.size = field.table.isEmpty() ? 18 : int(column.length());
    } else if (field.type == FieldType::Text) {
        field.size = column.length() > 0 ? int(column.length()) / bytesPerChar : 0;
        field.fixedChar = (column.typeID() & ~1) == 452; // SQL_TEXT
    }
    return field;
}

} // namespace

QueryReader::Result QueryReader::read(const QSqlDatabase &db, const QString &sql,
                                      const Binder &bind)
{
    // NUMERIC arrives as decimal text rather than a double (the gateway's policy); rounded to
    // the column's scale it is the stored value exactly for up to 15 significant digits.
    const QString purpose = QStringLiteral("executar a consulta");
    QSqlQuery query = SqlGateway::run(db, purpose, sql, bind);
    const QSqlRecord record = query.record();
    const int bytesPerChar =
        db.connectOptions().contains(QLatin1String("UTF8"), Qt::CaseInsensitive) ? 4 : 1;
    Result result;
    for (int i = 0; i < record.count(); ++i)
        result.fields << fieldFrom(record.field(i), bytesPerChar);
    while (query.next()) {
        QList<QVariant> row;
        row.reserve(result.fields.size());
        for (int i = 0; i < result.fields.size(); ++i)
            row << FieldValue::fromDatabase(result.fields[i], query.value(i));
        result.rows << row;
    }
    SqlGateway::checkAfterRead(query, purpose);
    query.finish();
    return result;
}

QueryReader::Result QueryReader::read(const QSqlDatabase &db, const QString &sql,
                                      const QVariantList &params)
{
    return read(db, sql, SqlGateway::positional(params));
}

QueryReader::Result QueryReader::read(const QSqlDatabase &db, const QString &sql,
                                      const QVariantMap &params)
{
    return read(db, sql, SqlGateway::named(params));
}

} // namespace zolt::data
