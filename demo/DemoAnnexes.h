#pragma once

#include "demo/DemoContext.h"

#include <QByteArray>
#include <QSqlDatabase>

namespace zolt::demo {

// What the court's annexes read beyond the accounts: the warehouse's requisitions, the
// agreements with their amendments and receipts, the names of the revenue levels, the
// consortium's member towns and their transfers, March's budget changes of every source, its
// discounts and cheques in the cash book and a payment not split over its commitments, and the
// municipality's coat of arms for the report headers. Nothing here changes a delivery of the
// months 01, 06, 12, 13 and 14 (March's is the annexes' month).
class DemoAnnexes
{
public:
    explicit DemoAnnexes(DemoContext &context) : m_context(context) {}
    void write();

    // Written after the bulk transaction (a BLOB goes through the ordinary connection).
    static void writeLogo(QSqlDatabase &suiteDb);
    static QByteArray logoPng();

private:
    void writeWarehouse();
    void writeRequisition(int number, const QDate &date, bool entry, int centre,
                          const QString &material, qint64 quantity, qint64 value);
    void writeAgreements();
    void writeRevenueLevels();
    void writeConsortium();
    void writeBudgetChanges();
    void writeCashOrders();
    void unsplitPayment();

    DemoContext &m_context;
};

} // namespace zolt::demo
