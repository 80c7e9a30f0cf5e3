#include "sagres/documents/SendMarks.h"

#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "data/TransactionGuard.h"
#include "sagres/RunContext.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace zolt::sagres {

namespace {

// Every statement of the record goes through the gateway under one purpose, so that a refusal
// reads the same whichever of them it came from.
const QString kRecordPurpose = QStringLiteral("gravar o registro do envio");

QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    return data::SqlGateway::run(db, kRecordPurpose, sql, values);
}

const char *const kInsertItem =
    "INSERT INTO SAGRES_CONCILIA (EMPRESA, REF, BANCO, AGENCIA, CONTA, TIPOCONTA, ID,"
    " TIPOCONCILIA, DESCRICAO, DATAFATO, CHEQUE, DOC, VALOR, SALDO)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)";

void insertItem(QSqlQuery &insert, int entity, const QString &ref, const ConciliacaoItem &i)
{
    data::SqlGateway::execute(insert, kRecordPurpose,
                              {entity, ref, i.BANCO, i.AGENCIA, i.CONTA, i.TIPOCONTA, i.ID,
                               i.TIPOCONCILIA, i.DESCRICAO, i.DATAFATO, i.CHEQUE, i.DOC, i.VALOR});
}

} // namespace

void SendMarks::beginReconciliation(const QString &reference, const QString &entity,
                                    bool januaryFirst)
{
    m_hasReconciliation = true;
    m_reconciliationRef = reference;
    m_entity = entity;
    m_januaryFirst = januaryFirst;
    m_items.clear();
}

void SendMarks::addReconciliation(const ConciliacaoItem &item)
{
    m_items.append(item);
}

void SendMarks::beginSuppliers(const QString &reference, bool newYear)
{
    m_hasSuppliers = true;
    m_supplierRef = reference;
    m_newYear = newYear;
    m_suppliers.clear();
    m_taken.clear();
}

bool SendMarks::addSupplier(const FornecedorRegistro &supplier)
{
    if (m_taken.contains(supplier.CPFCNPJ))
        return false;
    m_taken.insert(supplier.CPFCNPJ);
    m_suppliers.append(supplier);
    return true;
}

void SendMarks::GRAVA(const QSqlDatabase &db, const RunContext &run) const
{
    if (isEmpty())
        return;
    try {
        data::TransactionGuard transaction(db);
        if (m_hasReconciliation)
            recordReconciliation(db, run);
        if (m_hasSuppliers)
            recordSuppliers(db);
        transaction.commit();
    } catch (const data::DatabaseError &e) {
        throw data::DatabaseError(
            QStringLiteral("Os arquivos foram gerados, mas a conciliação bancária e os "
                           "fornecedores enviados não foram registrados; gere o mês novamente.\n") +
            e.message());
    }
}

// The items carry the numbers the document was written with; the generator is then moved past
// them, so that the database's own numbering never hands one out again.
void SendMarks::recordReconciliation(const QSqlDatabase &db, const RunContext &run) const
{
    const int entity = m_entity.trimmed().toInt();
    // Each entity has its own items of the month: the others' stay as their runs recorded them.
    exec(db, QStringLiteral("DELETE FROM SAGRES_CONCILIA WHERE REF = ? AND EMPRESA = ?"),
         {m_reconciliationRef, entity});
    QSqlQuery insert =
        data::SqlGateway::prepare(db, kRecordPurpose, QString::fromLatin1(kInsertItem));
    double last = 0;
    for (const ConciliacaoItem &item : m_items) {
        insertItem(insert, entity, m_reconciliationRef, item);
        last = std::max(last, item.ID);
    }
    QSqlQuery current = exec(db, QStringLiteral("SELECT GEN_ID(GEN_SAGRES_CONCILIA_ID, 0)"
                                                " FROM RDB$DATABASE"));
    const qint64 generator = current.next() ? current.value(0).toLongLong() : 0;
    const qint64 step = static_cast<qint64>(last) - generator;
    if (step > 0) {
        // The generator moves when its row is fetched.
        exec(
            db,
            QStringLiteral("SELECT GEN_ID(GEN_SAGRES_CONCILIA_ID, %1) FROM RDB$DATABASE").arg(step))
            .next();
    }
    if (!m_januaryFirst)
        return;
    // January's reconciliation, for the entity's first delivery of the year made after it.
    const QString january = QStringLiteral("01.") + run.exerciseYear;
    const QDate closing = ConciliacaoItem::closingDate(january);
    const LayoutQuery items = ConciliacaoItem::query(run, closing);
    QSqlQuery rows = exec(db, items.sql, items.values);
    QList<ConciliacaoItem> found;
    while (rows.next())
        found.append(ConciliacaoItem::fromRecord(rows.record(), run, closing));
    for (const ConciliacaoItem &item : found)
        insertItem(insert, entity, january, item); // ID 0: numbered by the database
}

void SendMarks::recordSuppliers(const QSqlDatabase &db) const
{
    if (m_newYear)
        exec(db, QStringLiteral("DELETE FROM SAGRES_FORNECEDOR"));
    else
        exec(db, QStringLiteral("DELETE FROM SAGRES_FORNECEDOR WHERE REF = ?"), {m_supplierRef});
    // A supplier recorded meanwhile under another month keeps that month.
    QSqlQuery insert = data::SqlGateway::prepare(
        db, kRecordPurpose,
        QStringLiteral(
            "INSERT INTO SAGRES_FORNECEDOR (CPFCNPJ, REF, NOME, ENDERECO, NUMERO, BAIRRO, CEP, "
            "FONE,"
            " TIPO, UF, CIDADE) SELECT CAST(? AS VARCHAR(20)), CAST(? AS VARCHAR(10)),"
            " CAST(? AS VARCHAR(80)), CAST(? AS VARCHAR(120)), CAST(? AS VARCHAR(10)),"
            " CAST(? AS VARCHAR(80)), CAST(? AS VARCHAR(20)), CAST(? AS VARCHAR(20)),"
            " CAST(? AS VARCHAR(10)), CAST(? AS VARCHAR(2)), CAST(? AS VARCHAR(80))"
            " FROM RDB$DATABASE WHERE NOT EXISTS"
            " (SELECT 1 FROM SAGRES_FORNECEDOR S WHERE S.CPFCNPJ = CAST(? AS VARCHAR(20)))"));
    for (const FornecedorRegistro &s : m_suppliers) {
        data::SqlGateway::execute(insert, kRecordPurpose,
                                  {s.CPFCNPJ, m_supplierRef, s.NOME, s.ENDERECO, s.NUMERO, s.BAIRRO,
                                   s.CEP, s.FONE, s.TIPO, s.UF, s.CIDADE, s.CPFCNPJ});
    }
}

} // namespace zolt::sagres
