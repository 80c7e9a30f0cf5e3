#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace zolt::sagres {

// Single lookups and statements of the run on the suite database, values bound as parameters.
// CHAR values come back without the driver's padding. A failing statement throws
// data::DatabaseError with the engine's message.
class SuiteLookup
{
public:
    explicit SuiteLookup(QSqlDatabase database) : m_database(std::move(database)) {}

    // First column of the first row; null when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;
    // First column of every row, in query order.
    QVariantList column(const QString &sql, const QVariantList &values = {}) const;
    void execute(const QString &sql, const QVariantList &values = {}) const;
    // Every row, each as column name (as the database gives it) -> value.
    QList<QVariantMap> rows(const QString &sql, const QVariantList &values = {}) const;

    // The entity code as a number, when it is one. Entity codes are spliced into the run's SQL
    // filters, so only a code that reads as a whole number ever reaches them.
    static bool isEntityCode(const QString &entity);
    // The trimmed TIPO of the entity's TABEMPRESA row; empty when unknown or without a type.
    QString entityType(const QString &entity) const;

    QSqlDatabase database() const { return m_database; }

private:
    QSqlDatabase m_database;
};

} // namespace zolt::sagres
