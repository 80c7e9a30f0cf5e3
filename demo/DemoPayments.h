#pragma once

#include "demo/DemoContext.h"

namespace zolt::demo {

// One payment of a commitment parcel as the suite records it: the payment order, its parcel
// link, the apportionment over the commitment (cheque and, when something was withheld, the
// discount), the cash-book movement and the withholding as a revenue entry.
struct DemoPayment
{
    int pkemp = 0;
    QString nempg;
    int numsub = 1;
    int empresa = 0;
    QDate date;
    qint64 amount = 0;   // paid, withholding included (cents)
    qint64 withheld = 0; // cents
    int withholdingFicha = 0;
    int codif = 0;
    QString history;
};

class DemoPayments
{
public:
    explicit DemoPayments(DemoContext &context) : m_context(context) {}

    // Writes the payment's registers; returns the payment order's sequence number.
    int write(const DemoPayment &payment, const DemoBankAccount &account);
    // A movement of the cash book (receipts as credits, payments as debits); the bank clears
    // it some days later, so the month ends with items to reconcile.
    void cashBook(const DemoBankAccount &account, const QDate &date, const QString &document,
                  const QString &history, qint64 credit, qint64 debit);

    // The tax withheld on a payment becomes revenue of the city hall: its entry leaves the
    // consignation account. The detail names the withholding's creditor.
    void withheldRevenue(const QDate &date, const JournalDetail &consignation, qint64 withheld,
                         int revenueFicha, const QString &history);

private:
    DemoContext &m_context;
    int m_cheque = 0;
};

} // namespace zolt::demo
