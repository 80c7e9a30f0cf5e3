/*
 * Edits the REF column of SAGRES_FORNECEDOR through a DataSet. open loads every supplier, filter
 * reloads a subset, changeAll writes one reference into each listed row, and save hands the
 * pending changes to saveSendReferences. Each load goes through load(), which sets CPFCNPJ as the
 * update key and makes every column except REF read-only, so only REF edits can be written back.
 * The month list is filled from CADCLI's year in open only.
 */
#include "corrections/SupplierSendReference.h"

#include "corrections/SendReferenceSave.h"
#include "data/QueryReader.h"

namespace zolt::corrections {

SupplierSendReference::SupplierSendReference(const QSqlDatabase &db, shell::Prompter &prompter)
    : m_db(db), m_prompter(prompter)
{
}

void SupplierSendReference::open()
{
    const data::QueryReader::Result client =
        data::QueryReader::read(m_db, QStringLiteral("SELECT MEXER FROM CADCLI"), QVariantList{});
    const QString year =
        client.rows.isEmpty() ? QString() : client.rows.first().value(0).toString().trimmed();
    m_references = monthReferences(year);
    load(QStringLiteral("SELECT * FROM SAGRES_FORNECEDOR ORDER BY REF, NOME"), {});
}

void SupplierSendReference::load(const QString &sql, const QVariantList &binds)
{
    // The settings are applied after each open, so they cover the fields that were just read.
    m_rows.open(m_db, sql, binds);
    m_rows.setUpdateTable(QStringLiteral("SAGRES_FORNECEDOR"), {QStringLiteral("CPFCNPJ")});
    for (const data::DataField &field : m_rows.fields())
        m_rows.setReadOnly(field.name, field.name.toUpper() != QLatin1String("REF"));
}

void SupplierSendReference::filter(const QString &name, const QString &cpfCnpj)
{
    QString sql = QStringLiteral("SELECT * FROM SAGRES_FORNECEDOR WHERE REF IS NOT NULL");
    QVariantList binds;
    // Unlike open, a filter always requires a REF. Empty boxes add no condition, so with both
    // empty it lists every supplier that has a reference.
    if (!cpfCnpj.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CPFCNPJ CONTAINING ?");
        binds << cpfCnpj.trimmed();
    }
    if (!name.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND NOME CONTAINING ?");
        binds << name.trimmed();
    }
    load(sql + QStringLiteral(" ORDER BY REF, NOME"), binds);
}

bool SupplierSendReference::changeAll(const QString &reference)
{
    if (reference.trimmed().isEmpty()) {
        m_prompter.message(QStringLiteral("Referência Inválida!"), QStringLiteral("Atenção"),
                           shell::MessageIcon::Warning);
        return false;
    }
    // Only rows in the current view are changed. Each becomes a pending Modified row until save or
    // revert, and rows that already hold the reference stay unchanged.
    for (int row = 0; row < m_rows.rowCount(); ++row)
        m_rows.setValue(row, QStringLiteral("REF"), reference);
    return true;
}

bool SupplierSendReference::save()
{
    // A refused row is named as "Fornecedor " followed by its trimmed CPFCNPJ.
    return saveSendReferences(m_rows, m_prompter, [](const QVariantMap &key) {
        return QStringLiteral("Fornecedor ") +
               key.value(QStringLiteral("CPFCNPJ")).toString().trimmed();
    });
}

} // namespace zolt::corrections
