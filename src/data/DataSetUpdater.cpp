/*
 * Turns one row change of a DataSet into a single INSERT, UPDATE or DELETE on one table, run
 * through SqlGateway on the connection named at construction. The constructor normalises the table
 * name, checks the in-table and key identifiers up front and resolves the key columns, either as
 * given or from the table's primary index. write dispatches by row state. Updates and deletes find
 * the row by its original key values and fail unless exactly one row was affected; inserts read
 * the stored row back through RETURNING. Engine errors are returned as text rather than thrown.
 */
#include "data/DataSetUpdater.h"

#include "data/LockTimeoutTransaction.h"
#include "data/SqlGateway.h"

#include "data/DataSetError.h"
#include "data/FieldValue.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zolt::data {

namespace {

// An invalid QVariant and a null one both count as SQL NULL.
bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// Runs a statement; empty on success, else the engine's text (its caller translates it).
QString run(QSqlQuery &query, const QString &sql, const QVariantList &binds)
{
    // SqlError and RowLockedError are turned into their text; any other exception propagates to
    // the caller.
    try {
        SqlGateway::runOn(query, QStringLiteral("gravar as alterações"), sql,
                          SqlGateway::positional(binds));
    } catch (const SqlError &error) {
        return error.engineText();
    } catch (const RowLockedError &error) {
        return error.message();
    }
    return {};
}

// Zero affected rows means the key matched nothing, for example because the row was deleted or its
// key changed since it was read. More than one means the key is not unique in the table. Either
// case yields a message; only exactly one row counts as success.
QString oneRowExpected(const QSqlQuery &query, const QString &table)
{
    const int affected = query.numRowsAffected();
    if (affected == 1)
        return {};
    if (affected == 0)
        return QStringLiteral("Registro não encontrado ou alterado por outro usuário.");
    return QStringLiteral("A chave do registro identifica mais de uma linha na tabela %1.")
        .arg(table);
}

} // namespace

DataSetUpdater::DataSetUpdater(const QSqlDatabase &db, const QString &table,
                               const QList<DataField> &fields, const QStringList &keyFields)
    : m_connection(db.connectionName()), m_fields(fields)
{
    // A plain name is an ASCII letter followed by letters, digits, _ or $. Such a name is
    // upper-cased to match how the engine stores unquoted names, so clientes becomes CLIENTES; any
    // other name is kept exactly as typed.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    m_tableName = plain.match(table).hasMatch() ? table.toUpper() : table;
    m_table = quoteIdentifier(m_tableName);
    // Quoting each in-table column here throws on an unusable name at construction rather than at
    // the first write; the quoted text itself is discarded.
    for (const DataField &field : std::as_const(m_fields)) {
        if (inTable(field))
            quoteIdentifier(field.name);
    }
    QStringList keys = keyFields;
    // Only when no keys are passed is the database asked for the primary index, looked up under
    // the normalised table name.
    if (keys.isEmpty()) {
        const QSqlIndex primary = db.primaryIndex(m_tableName);
        for (int i = 0; i < primary.count(); ++i)
            keys << primary.fieldName(i);
    }
    if (keys.isEmpty())
        throw DataSetError(
            QStringLiteral("A tabela %1 não tem chave para gravar as alterações.").arg(table));
    for (const QString &key : std::as_const(keys)) {
        int found = -1;
        // The key lookup is case-insensitive, skips calculated fields and takes the first match.
        // It does not require the key field to belong to this table.
        for (int i = 0; i < m_fields.size() && found < 0; ++i) {
            if (!m_fields[i].calculated && m_fields[i].name.compare(key, Qt::CaseInsensitive) == 0)
                found = i;
        }
        if (found < 0)
            throw DataSetError(
                QStringLiteral("O campo-chave %1 não está no conjunto de dados.").arg(key));
        quoteIdentifier(m_fields[found].name);
        // m_keys holds field indexes in key order. whereKey uses them, and insert and update use
        // them to let key columns through even when they are read-only.
        m_keys << found;
    }
}

QString DataSetUpdater::quoteIdentifier(const QString &name, bool normalise)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    // Refuses blank names, names longer than 63 characters, names containing a double quote, and
    // names with noncharacters or control characters.
    bool usable =
        !name.trimmed().isEmpty() && name.size() <= 63 && !name.contains(QLatin1Char('"'));
    for (const QChar c : name)
        usable = usable && !c.isNonCharacter() && c.category() != QChar::Other_Control;
    if (!usable)
        throw DataSetError(QStringLiteral("Nome inválido para tabela ou campo: \"%1\".").arg(name));
    // Upper-casing happens only with normalise. By default a name is quoted exactly as given,
    // which makes it case-sensitive in the statement.
    const QString exact = normalise && plain.match(name).hasMatch() ? name.toUpper() : name;
    return QLatin1Char('"') + exact + QLatin1Char('"');
}

QStringList DataSetUpdater::keyFields() const
{
    QStringList names;
    for (int key : m_keys)
        names << m_fields[key].name;
    return names;
}

// A field is written only if it is not calculated and its table matches the normalised table name
// case-insensitively, so columns taken from other tables are left out.
bool DataSetUpdater::inTable(const DataField &field) const
{
    return !field.calculated && field.table.compare(m_tableName, Qt::CaseInsensitive) == 0;
}

QString DataSetUpdater::placeholder(int field) const
{
    // Pairs with bindable, which binds a Numeric value as text, so the engine performs the cast.
    return m_fields[field].type == FieldType::Numeric ? QStringLiteral("CAST(? AS VARCHAR(64))")
                                                      : QStringLiteral("?");
}

// A null value becomes an invalid QVariant, bound as NULL. A Numeric value is bound as its string
// form, so 12.50 goes as the text "12.50".
QVariant DataSetUpdater::bindable(const DataField &field, const QVariant &value)
{
    if (isNull(value))
        return {};
    return field.type == FieldType::Numeric ? QVariant(value.toString()) : value;
}

// Appends key binds after any binds already present, in the same order as their placeholders. A
// null key uses IS NULL and binds nothing, because "= NULL" never matches. Example: ID = 5 and
// SERIE null give WHERE "ID" = ? AND "SERIE" IS NULL with one extra bind, 5.
QString DataSetUpdater::whereKey(const QList<QVariant> &original, QVariantList &binds) const
{
    QStringList terms;
    for (int key : m_keys) {
        const QString name = quoteIdentifier(m_fields[key].name);
        if (isNull(original[key])) {
            terms << name + QStringLiteral(" IS NULL");
        } else {
            terms << name + QStringLiteral(" = ") + placeholder(key);
            binds << bindable(m_fields[key], original[key]);
        }
    }
    return QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

QString DataSetUpdater::write(DataSet::RowState change, const QList<QVariant> &values,
                              const QList<QVariant> &original, QList<QVariant> *stored) const
{
    switch (change) {
    case DataSet::RowState::Inserted:
        return insert(values, stored);
    case DataSet::RowState::Modified:
        return update(values, original);
    case DataSet::RowState::Deleted:
        return remove(original);
    // Unchanged rows write nothing and report success.
    case DataSet::RowState::Unchanged:
        break;
    }
    return {};
}

QString DataSetUpdater::insert(const QList<QVariant> &values, QList<QVariant> *stored) const
{
    QStringList columns, marks, returning;
    QList<int> returned;
    QVariantList binds;
    for (int i = 0; i < m_fields.size(); ++i) {
        const DataField &field = m_fields[i];
        if (!inTable(field))
            continue;
        const QString name = quoteIdentifier(field.name);
        // Numeric columns come back as text so that the stored amount is read exactly.
        returning << (field.type == FieldType::Numeric
                          ? QStringLiteral("CAST(%1 AS VARCHAR(64))").arg(name)
                          : name);
        returned << i;
        if (field.readOnly && !m_keys.contains(i))
            continue;
        columns << name;
        marks << placeholder(i);
        binds << bindable(field, values[i]);
    }
    QString sql = QStringLiteral("INSERT INTO ") + m_table;
    // When no column is sent at all, the row is created with DEFAULT VALUES.
    sql += columns.isEmpty()
               ? QStringLiteral(" DEFAULT VALUES")
               : QStringLiteral(" (%1) VALUES (%2)")
                     .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!returning.isEmpty())
        sql += QStringLiteral(" RETURNING ") + returning.join(QStringLiteral(", "));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    const QString error = run(query, sql, binds);
    // On error, or when no stored row is wanted, the RETURNING row is not read and stored is left
    // as it was.
    if (!error.isEmpty() || !stored)
        return error;
    *stored = values;
    // Column i of the RETURNING row belongs to field returned[i]. If no row comes back, stored is
    // simply the given values.
    if (!returned.isEmpty() && query.next()) {
        for (int i = 0; i < returned.size(); ++i)
            (*stored)[returned[i]] =
                FieldValue::fromDatabase(m_fields[returned[i]], query.value(i));
    }
    query.finish();
    return {};
}

// Only columns whose value differs from the original go into SET. Numeric values are compared as
// decimals, so 1.50 against 1.5 counts as unchanged and is not written.
QString DataSetUpdater::update(const QList<QVariant> &values, const QList<QVariant> &original) const
{
    QStringList assignments;
    QVariantList binds;
    for (int i = 0; i < m_fields.size(); ++i) {
        const DataField &field = m_fields[i];
        if (!inTable(field) || (field.readOnly && !m_keys.contains(i)))
            continue;
        const bool same = isNull(values[i]) == isNull(original[i]) &&
                          FieldValue::compare(field, values[i], original[i]) == 0;
        if (same)
            continue;
        assignments << quoteIdentifier(field.name) + QStringLiteral(" = ") + placeholder(i);
        binds << bindable(field, values[i]);
    }
    if (assignments.isEmpty())
        return {}; // changed and changed back: nothing to write
    QString sql =
        QStringLiteral("UPDATE %1 SET %2").arg(m_table, assignments.join(QStringLiteral(", ")));
    // The row is found by its original key values, so an edited key column is set to its new value
    // while it is matched on its old one. The binds run SET first, then WHERE.
    sql += whereKey(original, binds);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    const QString error = run(query, sql, binds);
    // Even a statement that runs without error fails unless it changed exactly one row.
    return error.isEmpty() ? oneRowExpected(query, m_tableName) : error;
}

QString DataSetUpdater::remove(const QList<QVariant> &original) const
{
    QVariantList binds;
    // Deletes by the original key values and, like an update, requires exactly one affected row.
    const QString sql = QStringLiteral("DELETE FROM ") + m_table + whereKey(original, binds);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    const QString error = run(query, sql, binds);
    return error.isEmpty() ? oneRowExpected(query, m_tableName) : error;
}

} // namespace zolt::data
