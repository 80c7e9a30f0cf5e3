#pragma once

#include "data/DataField.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <functional>

namespace zolt::data {

// Runs a SELECT with bound values and reads the whole result: the columns as dataset fields
// and every row as values in the fields' representation (see FieldType).
class QueryReader
{
public:
    struct Result
    {
        QList<DataField> fields;
        QList<QList<QVariant>> rows;
    };
    using Binder = std::function<void(QSqlQuery &)>;

    // Throws DatabaseError with the engine's reason.
    static Result read(const QSqlDatabase &db, const QString &sql, const Binder &bind);
    static Result read(const QSqlDatabase &db, const QString &sql, const QVariantList &params);
    static Result read(const QSqlDatabase &db, const QString &sql, const QVariantMap &params);
};

} // namespace zolt::data
