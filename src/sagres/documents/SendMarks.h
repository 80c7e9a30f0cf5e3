#pragma once

#include "sagres/documents/ConciliacaoItem.h"
#include "sagres/documents/FornecedorRegistro.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>

namespace zolt::sagres {

struct RunContext;

// What a run sent of the bank reconciliation and of the suppliers, recorded in SAGRES_CONCILIA
// and SAGRES_FORNECEDOR (GRAVA_ConciliacaoBancaria, GRAVA_Fornecedores).
//
// The layouts collect the rows while they write them, and the run records them only once its
// documents are complete: a cancelled or failed run leaves both tables as they were, so a
// supplier is never taken for sent when its document was never delivered. Everything is
// recorded in one transaction.
class SendMarks
{
public:
    // The reconciliation of the run's reference for the entity. januaryFirst: no January items
    // are recorded for the entity yet, and January's are stored too.
    void beginReconciliation(const QString &reference, const QString &entity, bool januaryFirst);
    void addReconciliation(const ConciliacaoItem &item);

    // The suppliers of the run's reference, recorded under it. newYear: the January run starts
    // the year's record afresh.
    void beginSuppliers(const QString &reference, bool newYear);
    // False when the identity was already taken by this run.
    bool addSupplier(const FornecedorRegistro &supplier);

    bool isEmpty() const { return !m_hasReconciliation && !m_hasSuppliers; }
    const QList<ConciliacaoItem> &reconciliation() const { return m_items; }
    const QList<FornecedorRegistro> &suppliers() const { return m_suppliers; }

    // Records what was collected in one transaction on db (which must have none open).
    // Throws data::DatabaseError; nothing is then recorded.
    void GRAVA(const QSqlDatabase &db, const RunContext &run) const;

private:
    void recordReconciliation(const QSqlDatabase &db, const RunContext &run) const;
    void recordSuppliers(const QSqlDatabase &db) const;

    bool m_hasReconciliation = false;
    QString m_reconciliationRef;
    QString m_entity;
    bool m_januaryFirst = false;
    QList<ConciliacaoItem> m_items;

    bool m_hasSuppliers = false;
    QString m_supplierRef;
    bool m_newYear = false;
    QList<FornecedorRegistro> m_suppliers;
    QSet<QString> m_taken;
};

} // namespace zolt::sagres
