#pragma once

#include "demo/DemoContext.h"
#include "demo/DemoPayments.h"

namespace zolt::demo {

// A commitment of the year still open at the end of a month: what the closing entries carry
// over to the next year.
struct DemoOpenCommitment
{
    int pkemp = 0;
    QString nempg;
    int fichaIndex = 0;
    int codif = 0;
    QDate date;
    qint64 committed = 0;
    qint64 liquidated = 0;
};

// The budget execution of one month: revenue collected, transfers to the chamber,
// commitments with their annulments, liquidations and payments (apportioned, with
// withholdings), each with its registers and its journal entries, in date order.
class DemoExecution
{
public:
    explicit DemoExecution(DemoContext &context);
    void writeMonth(int month);
    const QList<DemoOpenCommitment> &open() const { return m_open; }

private:
    struct Event
    {
        QDate date;
        int order = 0;
        int kind = 0;
        int index = 0;
    };
    void planCommitments(int month, QList<Event> &events);
    void writeEvent(const Event &event);
    void writeRevenue(const QDate &date, int index);
    void writeTransfer(const QDate &date);
    void writeContract(const QDate &date, int empresa);
    void writeCommitment(const QDate &date, int index);
    void writeAnnulment(const QDate &date, int index);
    void writeLiquidation(const QDate &date, int index);
    void writePayment(const QDate &date, int index);
    JournalDetail detailOf(const DemoOpenCommitment &c) const;

    DemoContext &m_context;
    DemoPayments m_payments;
    QList<DemoOpenCommitment> m_month; // commitments of the month being written
    QList<DemoOpenCommitment> m_open;  // left open at the end of earlier months
    int m_numliq = 0;
    bool m_creditorFaultDone = false;
};

} // namespace zolt::demo
