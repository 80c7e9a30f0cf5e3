/*
 * Writes the suite's registers for one payment: the payment order and its parcel link, the
 * apportionment rows, the withheld revenue row and the cash-book movement. It also writes a
 * journal entry for a withholding. Payment order and apportionment numbers come from the shared
 * DemoContext, while the cheque counter belongs to this object.
 */
#include "demo/DemoPayments.h"

#include "demo/DemoCatalog.h"
#include "demo/DemoText.h"

namespace zolt::demo {

int DemoPayments::write(const DemoPayment &p, const DemoBankAccount &account)
{
    const int ordpg = m_context.nextOrdpg();
    m_context.table(QStringLiteral("ORDPAG"), cols("ORDPG,ORDPGSEQ,DTPAG,COMP,EMPRESA"))
        .insert({ordpg, ordpg, p.date, "S", p.empresa});
    m_context.table(QStringLiteral("SUBORD"), cols("PKEMP,NUMSUB,ORDPG"))
        .insert({p.pkemp, p.numsub, ordpg});
    BulkInserter &apportion = m_context.table(
        QStringLiteral("RATEIO_PAGAMENTO"),
        cols("ID,ORDPG,PKEMP,NEMPG,NUMSUB,DTLAN,ITEM,VALOR,DESCO,CHEQN,CONTA,EMPRESA"));
    // Cheques are numbered per DemoPayments object as six zero-padded digits, so the first is
    // "000001".
    const QString cheque = QStringLiteral("%1").arg(++m_cheque, 6, 10, QLatin1Char('0'));
    // Item 00001 carries the net amount paid, with the withholding as a discount. Example: an
    // amount of 100000 with 11000 withheld gives VALOR 89000 and DESCO 11000, then item 00002 of
    // 11000, a RECEIT row of 11000 and a cash-book debit of 89000.
    apportion.insert({m_context.nextRateio(), ordpg, p.pkemp, p.nempg, p.numsub, p.date, "00001",
                      Money{p.amount - p.withheld}, Money{p.withheld}, cheque, account.conta,
                      p.empresa});
    if (p.withheld > 0) {
        apportion.insert({m_context.nextRateio(), ordpg, p.pkemp, p.nempg, p.numsub, p.date,
                          "00002", Money{p.withheld}, Money{0}, "DESCONTO", account.conta,
                          p.empresa});
        m_context
            .table(QStringLiteral("RECEIT"),
                   cols("PKEMP,NUMSUB,FICHA,DTLAN,DTREC,VAREC,CODIF,CONVENIO"))
            .insert({p.pkemp, p.numsub, p.withholdingFicha, p.date, p.date, Money{p.withheld},
                     p.codif, DbValue()});
    }
    cashBook(account, p.date, cheque, p.history, 0, p.amount - p.withheld);
    return ordpg;
}

void DemoPayments::cashBook(const DemoBankAccount &account, const QDate &date,
                            const QString &document, const QString &history, qint64 credit,
                            qint64 debit)
{
    // Only bank accounts draw a random delay of 0 to 8 days; cash accounts clear the same day and
    // consume no random number.
    const QDate cleared = account.cash ? date : date.addDays(qint64(m_context.random().below(9)));
    m_context
        .table(QStringLiteral("ORDCAI"),
               cols("DTLAN,ORDCRE,NTRANSF,CHEQN,CONTA,NOME,DEBIT,CREDI,CHEQORD,DTCONC"))
        .insert({date, DbValue(), DbValue(), document, account.conta, history.left(100),
                 Money{debit}, Money{credit}, DbValue(), cleared});
}

void DemoPayments::withheldRevenue(const QDate &date, const JournalDetail &consignation,
                                   qint64 withheld, int revenueFicha, const QString &history)
{
    // revenueFicha is a 1-based index into the catalog's revenue list.
    const DemoRevenue tax = DemoCatalog::revenues().at(revenueFicha - 1);
    JournalDetail d = consignation;
    d.codre = tax.codre;
    d.fongrupo = tax.fonte;
    const qint64 w = withheld;
    // A kind 15 entry of three balanced pairs, each worth the withheld amount. The detail's
    // revenue code and source are replaced by the tax's.
    m_context.journal().entry(date, 15, history, d,
                              {{QStringLiteral("218810100"), w, 0},
                               {tax.vpaAccount, 0, w},
                               {QStringLiteral("621100000"), w, 0},
                               {QStringLiteral("621200000"), 0, w},
                               {QStringLiteral("721110000"), w, 0},
                               {QStringLiteral("821110100"), 0, w}});
}

} // namespace zolt::demo
