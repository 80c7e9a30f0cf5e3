/*
 * Reads the user objects of a Firebird database's system tables into lookup maps in a single pass
 * at construction. It stores each relation's columns with a summarized type, which relations are
 * views, each stored procedure's input and output parameters in declared order, and generator
 * names. Every query goes through run, so a failing query throws std::runtime_error out of the
 * constructor. After construction, column and familyName only read the stored maps.
 */
#include "SchemaCatalog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace zolt::test {

namespace {

// Firebird's RDB$FIELD_TYPE codes.
SchemaCatalog::Type typeOf(int fieldType, int scale, int length, bool notNull)
{
    using F = SchemaCatalog::Family;
    SchemaCatalog::Type type;
    type.notNull = notNull;
    // Firebird stores exact numeric scales as negative numbers, so a scale of -2 is kept as 2.
    type.scale = -scale;
    switch (fieldType) {
    case 14: // CHAR
    case 37: // VARCHAR
        type.family = F::Text;
        // Only text types record a length; the other families keep Type's default.
        type.length = length;
        break;
    case 7:  // SMALLINT
    case 8:  // INTEGER
    case 16: // BIGINT
        // Integer storage with a negative scale holds NUMERIC or DECIMAL values. For example,
        // scale -2 becomes Exact, while scale 0 stays Integer.
        type.family = scale < 0 ? F::Exact : F::Integer;
        break;
    case 10: // FLOAT
    case 27: // DOUBLE PRECISION
        type.family = F::Floating;
        break;
    case 12: // DATE
        type.family = F::Date;
        break;
    case 261: // BLOB
        type.family = F::Blob;
        break;
    default:
        // Any type code not listed above, including the other date and time types, falls here.
        type.family = F::Other;
    }
    return type;
}

QSqlQuery run(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    // Each result is read once, front to back, so forward-only avoids keeping its rows.
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
    return query;
}

// Shared by the column and parameter queries: type, scale and character length. The COALESCE turns
// null scale or length into 0, so a non-text field reads length 0.
const char *const fieldColumns =
    "F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0)";

} // namespace

SchemaCatalog::SchemaCatalog(const QSqlDatabase &db)
{
    loadColumns(db);
    loadProcedures(db);
    loadGenerators(db);
}

void SchemaCatalog::loadColumns(const QSqlDatabase &db)
{
    // TRIM strips the padding of the fixed-width system names. The null flag takes the column's
    // own value first, then its domain's, then 0. The last column is 1 only for views. System
    // relations are excluded.
    QSqlQuery query =
        run(db, QStringLiteral(
                    "SELECT TRIM(R.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), %1, "
                    "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), "
                    "IIF(R.RDB$VIEW_BLR IS NULL, 0, 1) "
                    "FROM RDB$RELATIONS R "
                    "JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
                    "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                    "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0")
                    .arg(QLatin1String(fieldColumns)));
    while (query.next()) {
        const QString relation = query.value(0).toString();
        m_columns[relation].insert(query.value(1).toString(),
                                   typeOf(query.value(2).toInt(), query.value(3).toInt(),
                                          query.value(4).toInt(), query.value(5).toInt() == 1));
        // A view sets its entry once for each of its columns; repeats overwrite with the same
        // value.
        if (query.value(6).toInt() == 1)
            m_views.insert(relation, true);
    }
}

void SchemaCatalog::loadProcedures(const QSqlDatabase &db)
{
    QSqlQuery names = run(db, QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES "
                                             "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    // A procedure without parameters has no parameter rows, so every procedure is first entered
    // with empty lists.
    while (names.next()) {
        m_inputs.insert(names.value(0).toString(), {});
        m_outputs.insert(names.value(0).toString(), {});
    }
    QSqlQuery query =
        run(db, QStringLiteral("SELECT TRIM(P.RDB$PROCEDURE_NAME), TRIM(P.RDB$PARAMETER_NAME), "
                               "P.RDB$PARAMETER_TYPE, %1 "
                               "FROM RDB$PROCEDURE_PARAMETERS P "
                               "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE "
                               "WHERE COALESCE(P.RDB$SYSTEM_FLAG, 0) = 0 "
                               "ORDER BY P.RDB$PROCEDURE_NAME, P.RDB$PARAMETER_TYPE, "
                               "P.RDB$PARAMETER_NUMBER")
                    .arg(QLatin1String(fieldColumns)));
    // The ORDER BY makes appending keep each procedure's parameters in declared order. Parameter
    // type 0 goes to inputs and any other value to outputs. Parameters are never marked not null.
    while (query.next()) {
        const Parameter parameter{
            query.value(1).toString(),
            typeOf(query.value(3).toInt(), query.value(4).toInt(), query.value(5).toInt(), false)};
        auto &list = query.value(2).toInt() == 0 ? m_inputs : m_outputs;
        list[query.value(0).toString()].append(parameter);
    }
}

void SchemaCatalog::loadGenerators(const QSqlDatabase &db)
{
    QSqlQuery query = run(db, QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                             "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    while (query.next())
        m_generators.insert(query.value(0).toString(), true);
}

std::optional<SchemaCatalog::Type> SchemaCatalog::column(const QString &relation,
                                                         const QString &column) const
{
    // Returns nullopt for an unknown relation or column. Names must match exactly as stored after
    // trimming.
    const auto table = m_columns.constFind(relation);
    if (table == m_columns.constEnd())
        return std::nullopt;
    const auto found = table->constFind(column);
    if (found == table->constEnd())
        return std::nullopt;
    return *found;
}

QString SchemaCatalog::familyName(Family family)
{
    switch (family) {
    case Family::Text:
        return QStringLiteral("text");
    case Family::Integer:
        return QStringLiteral("integer");
    case Family::Exact:
        return QStringLiteral("exact decimal");
    case Family::Floating:
        return QStringLiteral("floating");
    case Family::Date:
        return QStringLiteral("date");
    case Family::Blob:
        return QStringLiteral("blob");
    case Family::Other:
        break;
    }
    // Family::Other and any value not handled in the switch both yield "other".
    return QStringLiteral("other");
}

} // namespace zolt::test
