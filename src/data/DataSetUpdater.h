#pragma once

#include "data/DataField.h"
#include "data/DataSet.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

namespace zolt::data {

// Writes single row changes of a dataset to one table: updates and deletes find the row by the
// key fields only, names are quoted, every value is bound. NUMERIC values travel as decimal
// text that the engine converts itself, because the driver's own conversion goes through a
// binary double and silently wraps values that do not fit.
class DataSetUpdater
{
public:
    // Throws DataSetError when the table name or a column name cannot be used, or when no
    // key is given and the table has no primary key.
    DataSetUpdater(const QSqlDatabase &db, const QString &table, const QList<DataField> &fields,
                   const QStringList &keyFields);

    // Writes one change inside the caller's transaction. Returns the database's error text,
    // empty on success. After an insert, `stored` holds the row as the database stored it
    // (per field index; null where the column is not in the table).
    QString write(DataSet::RowState change, const QList<QVariant> &values,
                  const QList<QVariant> &original, QList<QVariant> *stored = nullptr) const;

    QStringList keyFields() const;

    // "NAME" for use in a statement. A plain name is upper-cased first, as the engine stores
    // it; a name with a double quote or a control character is refused (DataSetError).
    static QString quoteIdentifier(const QString &name, bool normalise = false);

private:
    QString insert(const QList<QVariant> &values, QList<QVariant> *stored) const;
    QString update(const QList<QVariant> &values, const QList<QVariant> &original) const;
    QString remove(const QList<QVariant> &original) const;
    QString whereKey(const QList<QVariant> &original, QVariantList &binds) const;
    QString placeholder(int field) const;
    static QVariant bindable(const DataField &field, const QVariant &value);
    bool inTable(const DataField &field) const;

    QString m_connection;
    QString m_table; // quoted
    QString m_tableName;
    QList<DataField> m_fields;
    QList<int> m_keys;
};

} // namespace zolt::data
