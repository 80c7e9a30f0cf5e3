#pragma once

#include "demo/DemoContext.h"
#include "demo/DemoPayments.h"

namespace zolt::demo {

// What the year inherits: payables carried over from earlier years (restos a pagar) on their
// own allocations, the opening entries of balances and payables, and, month by month, their
// liquidation, payment or cancellation.
class DemoCarryOver
{
public:
    explicit DemoCarryOver(DemoContext &context);
    void write();
    void writeMonth(int month);

private:
    struct Payable
    {
        int pkemp = 0;
        int ficha = 0;
        int unitIndex = 0;
        int categoryIndex = 0;
        int codif = 0;
        QString nempg;
        QDate date;
        qint64 amount = 0;
        bool processed = false;
        int month = 0; // month of its settlement this year; 0: stays open
        bool cancel = false;
        bool withholding = false; // its payment has tax withheld whatever its key
    };
    void writeAllocations();
    void writePayables();
    void reserveWithholdings();
    void writeOpening();
    JournalDetail detailOf(const Payable &p) const;
    void settle(const Payable &p, const QDate &date);

    DemoContext &m_context;
    DemoPayments m_payments;
    QList<Payable> m_payables;
    QMap<QString, int> m_fichas; // "unit/processed" -> allocation
};

} // namespace zolt::demo
