/*
 * Edits two columns of TABEMPRESA for each entity and writes each change at once. open() reads
 * every entity, makes every column but CODAUDESP and CODLO_TCE read-only, and returns the cursor
 * to the same EMPRESA. save() first clears the TRAVA and TRAVADIARIO dates of each changed entity.
 * It then applies the modified rows in one transaction, each update conditioned on the old values,
 * puts the dates back whatever the outcome, and reopens on success. Each statement takes its
 * connection from m_connection at the moment it runs.
 */
#include "relationships/EntityRelationship.h"

#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "data/TransactionGuard.h"

#include <QSqlError>
#include <QSqlQuery>
#include <exception>

namespace zolt::relationships {

namespace {

const QString kEmpresa = QStringLiteral("EMPRESA");
const QStringList kEditable = {QStringLiteral("CODAUDESP"), QStringLiteral("CODLO_TCE")};

void run(QSqlQuery &query, const QString &purpose, const QString &sql, const QVariantList &binds)
{
    data::SqlGateway::runOn(query, purpose, sql, data::SqlGateway::positional(binds));
}

// A null value equals only another null; two non-null values are compared with QVariant equality.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

} // namespace

// Wraps a fixed connection in a source that returns that same connection each time it is asked.
EntityRelationship::EntityRelationship(const QSqlDatabase &db, shell::Prompter &prompter)
    : EntityRelationship([db] { return db; }, prompter)
{
}

EntityRelationship::EntityRelationship(ConnectionSource connection, shell::Prompter &prompter)
    : m_connection(std::move(connection)), m_prompter(prompter)
{
}

void EntityRelationship::open()
{
    // The current EMPRESA is remembered before reopening. It is -1 when nothing was open or no row
    // was current.
    const int current = m_rows.isOpen() && m_rows.currentRow() >= 0
                            ? m_rows.value(m_rows.currentRow(), kEmpresa).toInt()
                            : -1;
    m_rows.open(database(), QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
    for (const data::DataField &field : m_rows.fields())
        m_rows.setReadOnly(field.name, !kEditable.contains(field.name.toUpper()));
    m_rows.setCaption(kEmpresa, QStringLiteral("Empresa"));
    m_rows.setCaption(QStringLiteral("NOME"), QStringLiteral("Descrição da Unidade"));
    m_rows.setCaption(QStringLiteral("CODAUDESP"), QStringLiteral("Código SAGRES"));
    m_rows.setCaption(QStringLiteral("CODLO_TCE"), QStringLiteral("Cod. Unidade"));
    // If that entity is gone, or none was remembered, the cursor goes to the first row.
    if (current < 0 || m_rows.locate({{kEmpresa, current}}) < 0)
        m_rows.first();
}

bool EntityRelationship::setUnit(int row, const std::optional<QString> &unit)
{
    m_rows.setCurrentRow(row);
    // An empty optional stores null in CODLO_TCE.
    m_rows.setValue(row, QStringLiteral("CODLO_TCE"), unit ? QVariant(*unit) : QVariant());
    return save();
}

bool EntityRelationship::save()
{
    // Having no current row or no pending change counts as a successful save with nothing written.
    if (m_rows.currentRow() < 0 || !m_rows.hasPendingChanges())
        return true;
    // The window saves once the grid has finished with an edit, by which time the cursor may
    // already stand on another entity: the locks to lift are those of the changed rows.
    QList<std::pair<int, LockDates>> lifted;
    bool saved = false;
    try {
        // If lifting fails partway, only the entities already in lifted get their dates back
        // below.
        for (const int entity : changedEntities())
            lifted.append({entity, liftLocks(entity)});
        applyChanges();
        saved = true;
    } catch (const std::exception &error) {
        showFailure(error);
    }
    // Each restore has its own try, so one failing entity does not stop the others from being
    // restored. Each failure is shown.
    for (const auto &[entity, dates] : lifted) {
        try {
            restoreLocks(entity, dates);
        } catch (const std::exception &error) {
            showFailure(error);
        }
    }
    if (saved)
        open(); // the rows as stored now, with the position kept
    return saved;
}

QList<int> EntityRelationship::changedEntities() const
{
    QList<int> entities;
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        if (m_rows.rowState(row) != data::DataSet::RowState::Modified)
            continue;
        // The original EMPRESA identifies the entity, which is listed once however many modified
        // rows carry it.
        const int entity = m_rows.originalValue(row, kEmpresa).toInt();
        if (!entities.contains(entity))
            entities.append(entity);
    }
    return entities;
}

void EntityRelationship::showFailure(const std::exception &error)
{
    // The window's text carries the engine's own words after its heading.
    const auto *sql = dynamic_cast<const data::SqlError *>(&error);
    // An SqlError shows the engine's text; any other exception shows what().
    m_prompter.message(QStringLiteral("Não Foi Possivel Salvar o Relacionamento:\r\n") +
                           (sql ? sql->engineText() : QString::fromStdString(error.what())),
                       QStringLiteral("Erro"), shell::MessageIcon::Error);
}

EntityRelationship::LockDates EntityRelationship::liftLocks(int entity)
{
    QSqlQuery query(database());
    run(query, QStringLiteral("ler as travas da entidade"),
        QStringLiteral("SELECT TRAVA, TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = ?"), {entity});
    LockDates dates;
    if (query.next()) {
        dates.trava = data::SqlValue::read(query, 0).toDate();
        dates.travaDiario = data::SqlValue::read(query, 1).toDate();
    }
    // Releases the SELECT before the UPDATE runs. With no row for the entity, both dates stay
    // invalid and restoreLocks() writes nothing.
    query.finish();
    QSqlQuery lift(database());
    run(lift, QStringLiteral("liberar as travas da entidade"),
        QStringLiteral("UPDATE TABEMPRESA SET TRAVA = NULL, TRAVADIARIO = NULL WHERE EMPRESA = ?"),
        {entity});
    return dates;
}

void EntityRelationship::restoreLocks(int entity, const LockDates &dates)
{
    QStringList assignments;
    QVariantList binds;
    // Only dates that were set are written back. Example: with both set, the statement is "UPDATE
    // TABEMPRESA SET TRAVA = ?, TRAVADIARIO = ? WHERE EMPRESA = ?", bound with trava, travaDiario
    // and entity.
    if (dates.trava.isValid()) {
        assignments << QStringLiteral("TRAVA = ?");
        binds << dates.trava;
    }
    if (dates.travaDiario.isValid()) {
        assignments << QStringLiteral("TRAVADIARIO = ?");
        binds << dates.travaDiario;
    }
    if (assignments.isEmpty())
        return; // a date that was not set stays null
    binds << entity;
    QSqlQuery query(database());
    run(query, QStringLiteral("restaurar as travas da entidade"),
        QStringLiteral("UPDATE TABEMPRESA SET %1 WHERE EMPRESA = ?")
            .arg(assignments.join(QStringLiteral(", "))),
        binds);
}

void EntityRelationship::applyChanges()
{
    QSqlDatabase db = database();
    // commit() is reached only when no row threw. applyRow()'s result is not checked, so a row
    // changed elsewhere does not stop the others.
    data::TransactionGuard guard(db);
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        if (m_rows.rowState(row) == data::DataSet::RowState::Modified)
            applyRow(row);
    }
    guard.commit();
}

bool EntityRelationship::applyRow(int row)
{
    QStringList assignments, conditions{QStringLiteral("EMPRESA = ?")};
    QVariantList values, olds{m_rows.originalValue(row, kEmpresa)};
    // Only columns whose value changed are set, each with a matching condition on its old value.
    for (const QString &column : kEditable) {
        const QVariant now = m_rows.value(row, column);
        const QVariant before = m_rows.originalValue(row, column);
        if (sameValue(now, before))
            continue;
        assignments << column + QStringLiteral(" = ?");
        values << now;
        // IS NOT DISTINCT FROM also matches when the old value was null, which an equals sign
        // would not.
        conditions << column + QStringLiteral(" IS NOT DISTINCT FROM ?");
        olds << before;
    }
    if (assignments.isEmpty())
        return false;
    QSqlQuery query(database());
    // The binds follow the placeholders: the new values for SET, then EMPRESA and the old values
    // for WHERE. Example: with only CODLO_TCE changed, the statement is "SET CODLO_TCE = ? WHERE
    // EMPRESA = ? AND CODLO_TCE IS NOT DISTINCT FROM ?".
    run(query, QStringLiteral("gravar o relacionamento"),
        QStringLiteral("UPDATE TABEMPRESA SET %1 WHERE %2")
            .arg(assignments.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND "))),
        values + olds);
    // No row: someone changed it meanwhile; their values stand and the save goes on.
    return query.numRowsAffected() > 0;
}

} // namespace zolt::relationships
