/*
 * Generates one month of simulated budget execution for the demo database. writeMonth builds a
 * list of dated events: revenues, one transfer, one contract registration per catalog entity, and
 * the commitment life cycle that planCommitments draws. It sorts them by date and then by
 * insertion order, and hands each to a writer that inserts register rows and journal entries
 * through the shared DemoContext. Commitment events hold indices into m_month, which is rebuilt
 * every month, so the annulment, liquidation and payment writers update that entry in place.
 * Whatever still has a committed amount once the month is written is appended to m_open.
 */
#include "demo/DemoExecution.h"

#include "demo/DemoCatalog.h"
#include "demo/DemoDocuments.h"
#include "demo/DemoText.h"

#include <algorithm>

namespace zolt::demo {

namespace {

// writeEvent sends every kind it does not list, Pay included, to writePayment.
enum Kind { Revenue, Transfer, Contract, Commit, Annul, Liquidate, Pay };

// Drives three choices: the supplier code of a commitment, the liability account of its
// liquidation and payment, and whether a payment may carry a withholding.
bool isPayroll(const DemoFicha &f)
{
    return f.catec.startsWith(u("3.1.90"));
}

// Adds the days, but clamps the result to the last day of the starting month, so follow-up events
// never leave the month being written. Example: 28 January plus 5 days gives 2 February, which is
// in another month, so 31 January is returned.
QDate within(const QDate &date, qint64 days)
{
    const QDate later = date.addDays(days);
    return later.month() == date.month() ? later
                                         : QDate(date.year(), date.month(), date.daysInMonth());
}

} // namespace

// Both members work on the same context, so payments and execution share its random source,
// journal and tables.
DemoExecution::DemoExecution(DemoContext &context) : m_context(context), m_payments(context) {}

void DemoExecution::writeMonth(int month)
{
    DemoRandom &random = m_context.random();
    const int year = m_context.year();
    // In January, events start on day 2, so day 1 holds none of them.
    const int firstDay = month == 1 ? 2 : 1;
    QList<Event> events;
    int order = 0;
    // The count grows with the scale. The redraw loop below needs at least one revenue ficha whose
    // empresa is not 2, or it never ends.
    const int revenues = 80 * m_context.scale();
    for (int i = 0; i < revenues; ++i) {
        // The chamber has no revenue of its own: it lives on the monthly transfer.
        int index = int(random.below(quint64(m_context.revenueFichas.size())));
        while (m_context.revenueFichas.at(index).empresa == 2)
            index = int(random.below(quint64(m_context.revenueFichas.size())));
        // Days stop at 28 so the date is valid in every month, February included. The increasing
        // order keeps same-day events in the order they were appended.
        events.append(
            {QDate(year, month, int(random.range(firstDay, 28))), ++order, Revenue, index});
    }
    // The index is not used for a transfer.
    events.append({QDate(year, month, 20), ++order, Transfer, 0});
    // For contracts, the index carries the entity's empresa rather than a list position.
    for (const DemoEntity &e : DemoCatalog::entities())
        events.append({QDate(year, month, 5), ++order, Contract, e.empresa});
    // This must be cleared before planning, because the events planned next store positions in
    // m_month.
    m_month.clear();
    planCommitments(month, events);
    // Commitment events carry orders from 1000000 up, so on a shared date the revenues, transfer
    // and contracts come first. A commitment's own Commit, Annul, Liquidate and Pay keep their
    // append order even when within gives them the same day.
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        return a.date != b.date ? a.date < b.date : a.order < b.order;
    });
    for (const Event &event : std::as_const(events))
        writeEvent(event);
    // Annulment and payment set committed to 0. Only commitments never liquidated, or liquidated
    // but unpaid, are therefore carried into m_open.
    for (const DemoOpenCommitment &c : std::as_const(m_month))
        if (c.committed > 0)
            m_open.append(c);
}

void DemoExecution::planCommitments(int month, QList<Event> &events)
{
    DemoRandom &random = m_context.random();
    // Example: with scale 1 and a draw of 100, the count is 90 * 1 * 100 / 100 = 90 commitments.
    const int count = int(90 * m_context.scale() * random.range(90, 110) / 100);
    const int firstDay = month == 1 ? 2 : 1;
    const auto &fichas = m_context.fichas;
    for (int i = 0; i < count; ++i) {
        DemoOpenCommitment c;
        c.pkemp = m_context.nextPkemp();
        c.fichaIndex = int(random.below(quint64(fichas.size())));
        const DemoFicha *ficha = &fichas.at(c.fichaIndex);
        // The first three commitments of January are a deliberate fault. They must land on a
        // non-payroll ficha of empresa 1, redrawn until one is found, and they take the last three
        // suppliers in turn. At least one such ficha and at least three suppliers must exist.
        const bool faultSupplier = month == 1 && i < 3;
        while ((faultSupplier && isPayroll(*ficha)) || (faultSupplier && ficha->empresa != 1)) {
            c.fichaIndex = int(random.below(quint64(fichas.size())));
            ficha = &fichas.at(c.fichaIndex);
        }
        c.nempg = m_context.nextNempg(ficha->empresa);
        if (faultSupplier)
            c.codif = m_context.suppliers.at(m_context.suppliers.size() - 3 + i).codif;
        else if (isPayroll(*ficha))
            c.codif = ficha->catec.startsWith(u("3.1.90.13")) ? 5 : 1;
        else
            c.codif = int(random.range(6, m_context.suppliers.size() - 3));
        c.date = QDate(m_context.year(), month, int(random.range(firstDay, 26)));
        // Example: dotac 1,000,000, draw 50 and scale 1 give 1,000,000 * 50 / 1000 / 1 = 50,000.
        // Anything under 10,000 is raised to 10,000.
        c.committed =
            std::max<qint64>(10000, ficha->dotac * random.range(20, 90) / 1000 / m_context.scale());
        m_month.append(c);
        // This position is the index every event of this commitment refers to.
        const int index = int(m_month.size()) - 1;
        // Order 0 marks the event as not yet numbered. The loop at the end of this method fills it
        // in.
        events.append({c.date, 0, Commit, index});
        // An annulled commitment gets no liquidation or payment.
        if (random.chance(4)) {
            events.append({within(c.date, random.range(1, 3)), 0, Annul, index});
            continue;
        }
        // December uses its own odds for leaving a commitment unliquidated and for leaving a
        // liquidation unpaid.
        const bool december = month == 12;
        if (random.chance(december ? 10 : 5))
            continue; // stays committed: carried over as non-processed if never liquidated
        // Because within clamps to the month, the liquidation (0 to 5 days later) and the payment
        // (0 to 6 days after that) both fall in this month, never before the commitment.
        const QDate liquidation = within(c.date, random.range(0, 5));
        events.append({liquidation, 0, Liquidate, index});
        if (random.chance(december ? 25 : 3))
            continue; // liquidated, not paid: carried over as processed
        events.append({within(liquidation, random.range(0, 6)), 0, Pay, index});
    }
    // Walks back from the end while the order is still 0. Only events appended here qualify, since
    // writeMonth numbered its own from 1. Example: an event at position 300 gets order 1000300.
    for (qsizetype i = events.size() - 1; i >= 0 && events.at(i).order == 0; --i)
        events[i].order = int(1000000 + i);
}

void DemoExecution::writeEvent(const Event &e)
{
    switch (e.kind) {
    case Revenue:
        return writeRevenue(e.date, e.index);
    case Transfer:
        return writeTransfer(e.date);
    case Contract:
        return writeContract(e.date, e.index);
    case Commit:
        return writeCommitment(e.date, e.index);
    case Annul:
        return writeAnnulment(e.date, e.index);
    case Liquidate:
        return writeLiquidation(e.date, e.index);
    default:
        return writePayment(e.date, e.index);
    }
}

// Example: forecast 2,000,000, draw 10 and scale 1 give a collected amount of 20,000. The minimum
// is 1,000.
void DemoExecution::writeRevenue(const QDate &date, int index)
{
    const DemoRevenueFicha &f = m_context.revenueFichas.at(index);
    // The catalog revenue is copied into a local value.
    const DemoRevenue r = DemoCatalog::revenues().at(f.revenueIndex);
    const qint64 amount = std::max<qint64>(1000, f.forecast * m_context.random().range(5, 25) /
                                                     1000 / m_context.scale());
    const DemoBankAccount &account = m_context.mainAccount(f.empresa);
    JournalDetail d;
    d.ug = f.empresa;
    d.evento = u("RECEITA");
    d.chave = QStringLiteral("RECDIS=%1").arg(f.ficha);
    d.codre = r.codre;
    d.fongrupo = r.fonte;
    d.banco = account.banco;
    d.agencia = account.agenciaXml;
    d.dvagencia = account.dvAgencia;
    d.contaXml = account.contaXml;
    d.dvconta = account.dvConta;
    d.contaTipo = account.classpi;
    d.vingrupo = u("100");
    d.vincodigo = u("001");
    const QString history = u("ARRECADAÇÃO DE ") + r.nome;
    // Each pair of postings debits and credits the same amount, so the entry balances. The same
    // amount goes into the cash book of the entity's main account as its first figure.
    m_context.journal().entry(date, 4, history, d,
                              {{u("111110200"), amount, 0},
                               {r.vpaAccount, 0, amount},
                               {u("621100000"), amount, 0},
                               {u("621200000"), 0, amount},
                               {u("721110000"), amount, 0},
                               {u("821110100"), 0, amount}});
    // Only FICHA, the two dates and the value are filled. The other columns are written empty.
    m_context.table(u("RECEIT"), cols("PKEMP,NUMSUB,FICHA,DTLAN,DTREC,VAREC,CODIF,CONVENIO"))
        .insert({DbValue(), DbValue(), f.ficha, date, date, Money{amount}, DbValue(), DbValue()});
    m_payments.cashBook(account, date, QStringLiteral("REC%1").arg(f.ficha), history, amount, 0);
}

// The grantor and the receiver get separate entries and cash-book lines. The granting side fills
// the second cash-book figure and the receiving side the first.
void DemoExecution::writeTransfer(const QDate &date)
{
    // The city hall hands the chamber a twelfth of its budget every month.
    qint64 amount = 0;
    for (const DemoFicha &f : std::as_const(m_context.fichas))
        if (f.empresa == 2)
            amount += f.dotac;
    // Integer division truncates. Example: a total of 1,200,005 gives 100,000.
    amount /= 12;
    const DemoBankAccount &from = m_context.mainAccount(1);
    const DemoBankAccount &to = m_context.mainAccount(2);
    // The granting account of empresa 1 is written first, then the receiving account of empresa 2.
    for (const DemoBankAccount *account : {&from, &to}) {
        const bool granting = account == &from;
        JournalDetail d;
        d.ug = account->empresa;
        d.evento = u("DUODECIMO");
        d.chave = QStringLiteral("TRANSF=%1").arg(date.month());
        d.banco = account->banco;
        d.agencia = account->agenciaXml;
        d.dvagencia = account->dvAgencia;
        d.contaXml = account->contaXml;
        d.dvconta = account->dvConta;
        d.contaTipo = account->classpi;
        d.fongrupo = u("100");
        // Both sides carry the same receiving and granting bodies. Only the accounts and postings
        // differ.
        d.orgaoRecebedor = u("010100");
        d.orgaoConcessor = u("020100");
        const QString history = QStringLiteral("REPASSE DO DUODÉCIMO À CÂMARA MUNICIPAL - %1/%2")
                                    .arg(date.month(), 2, 10, QLatin1Char('0'))
                                    .arg(date.year());
        if (granting)
            m_context.journal().entry(date, 13, history, d,
                                      {{u("351200000"), amount, 0}, {u("111110200"), 0, amount}});
        else
            m_context.journal().entry(date, 13, history, d,
                                      {{u("111110200"), amount, 0}, {u("451200000"), 0, amount}});
        m_payments.cashBook(*account, date, QStringLiteral("TRF%1").arg(date.month()), history,
                            granting ? 0 : amount, granting ? amount : 0);
    }
}

// Writes only a journal entry, with no register row. Example: a draw of 20 at scale 1 gives 150000
// * 20 * 1 = 3,000,000.
void DemoExecution::writeContract(const QDate &date, int empresa)
{
    JournalDetail d;
    d.ug = empresa;
    d.evento = u("CONTRATO");
    d.chave = QStringLiteral("CONTRATO=%1").arg(date.month());
    const qint64 amount = 150000 * m_context.random().range(10, 60) * m_context.scale();
    m_context.journal().entry(date, 14, u("REGISTRO DOS CONTRATOS FIRMADOS NO MÊS"), d,
                              {{u("711110000"), amount, 0}, {u("811110000"), 0, amount}});
}

// Shared by the commitment, annulment, liquidation and payment entries, so they all carry the same
// key and classification. codif is 1-based: supplier codif - 1 is read, so it must lie between 1
// and the number of suppliers.
JournalDetail DemoExecution::detailOf(const DemoOpenCommitment &c) const
{
    const DemoFicha &f = m_context.fichas.at(c.fichaIndex);
    JournalDetail d;
    d.ug = f.empresa;
    d.chave = QStringLiteral("PKEMP=%1").arg(c.pkemp);
    d.codlo = f.codlo;
    d.fongrupo = f.fongrupo;
    d.cdcatec = f.catec;
    d.funcao = f.funcao;
    d.subfuncao = f.subfuncao;
    d.programa = f.programa;
    d.projativ = f.projativ;
    d.ndoc = c.nempg;
    d.ndocTipo = u("1");
    d.anoDoc = c.date.year();
    d.fornIdent = m_context.suppliers.at(c.codif - 1).ident;
    d.vingrupo = f.vingrupo;
    d.vincodigo = f.vincodigo;
    return d;
}

} // namespace zolt::demo

namespace zolt::demo {

// Inserts the commitment row and then its journal entry. Payroll commitments get no bid type and
// no process number.
void DemoExecution::writeCommitment(const QDate &date, int index)
{
    const DemoOpenCommitment &c = m_month.at(index);
    const DemoFicha &f = m_context.fichas.at(c.fichaIndex);
    const DemoCategory category = DemoCatalog::categories().at(f.categoryIndex);
    const QStringList bids = {u("PREGÃO PRESENCIAL"), u("DISPENSA DE LICITAÇÃO"),
                              u("TOMADA DE PREÇOS"), u("CONVITE"), u("INEXIGIBILIDADE")};
    const bool payroll = isPayroll(f);
    DemoRandom &random = m_context.random();
    const QString bid = payroll ? QString() : random.pick(bids);
    const QString process =
        bid.isEmpty() ? QString()
                      : QStringLiteral("%1/%2").arg(random.range(1, 120)).arg(date.year());
    const QString history = (payroll ? u("FOLHA DE PAGAMENTO - ") : u("EMPENHO REFERENTE A ")) +
                            category.nome + u(" - UNIDADE ") + f.codlo + u(", ") +
                            DemoCatalog::municipality();
    // The catec slices assume a dotted layout with fixed positions. Example: "3.3.90.30.01" yields
    // "3", "3", "90", "30" and "01". The process value fills two columns.
    m_context.commitments().insert({c.pkemp,
                                    f.ficha,
                                    c.nempg,
                                    date,
                                    Money{c.committed},
                                    payroll ? u("ES") : (random.chance(20) ? u("GL") : u("OR")),
                                    bid,
                                    process,
                                    history,
                                    f.catec.mid(0, 1),
                                    f.catec.mid(2, 1),
                                    f.catec.mid(4, 2),
                                    f.catec.mid(7, 2),
                                    f.catec.mid(10, 2),
                                    f.catec,
                                    DbValue(),
                                    c.codif,
                                    f.vingrupo,
                                    f.vincodigo,
                                    DbValue(),
                                    DbValue(),
                                    DbValue(),
                                    DbValue(),
                                    DbValue(),
                                    DbValue(),
                                    process});
    JournalDetail d = detailOf(c);
    d.evento = u("EMPENHO");
    d.dataXml = date;
    // The entry has two debit and credit pairs of the committed amount.
    m_context.journal().entry(date, 5, u("EMPENHO Nº ") + c.nempg + u(" - ") + category.nome, d,
                              {{u("622110000"), c.committed, 0},
                               {u("622130100"), 0, c.committed},
                               {u("821110100"), c.committed, 0},
                               {u("821110200"), 0, c.committed}});
}

// Zeroing committed at the end is what keeps an annulled commitment out of m_open. The row gets a
// fresh PKEMP, and the annulled PKEMP goes in the second-to-last column.
void DemoExecution::writeAnnulment(const QDate &date, int index)
{
    DemoOpenCommitment &c = m_month[index];
    const DemoFicha &f = m_context.fichas.at(c.fichaIndex);
    // The annulment is a commitment row of its own, negative, naming the one it annuls.
    m_context.commitments().insert({m_context.nextPkemp(),
                                    f.ficha,
                                    c.nempg,
                                    date,
                                    Money{-c.committed},
                                    "OR",
                                    DbValue(),
                                    DbValue(),
                                    u("ANULAÇÃO DO EMPENHO Nº ") + c.nempg,
                                    f.catec.mid(0, 1),
                                    f.catec.mid(2, 1),
                                    f.catec.mid(4, 2),
                                    f.catec.mid(7, 2),
                                    f.catec.mid(10, 2),
                                    f.catec,
                                    DbValue(),
                                    c.codif,
                                    f.vingrupo,
                                    f.vincodigo,
                                    DbValue(),
                                    DbValue(),
                                    DbValue(),
                                    DbValue(),
                                    DbValue(),
                                    c.pkemp,
                                    DbValue()});
    JournalDetail d = detailOf(c);
    d.evento = u("ANULACAO");
    d.dataXml = date;
    // Reverses the commitment's control postings, with an account of its own on the debit side.
    m_context.journal().entry(date, 6, u("ANULAÇÃO DO EMPENHO Nº ") + c.nempg, d,
                              {{u("622130400"), c.committed, 0},
                               {u("622110000"), 0, c.committed},
                               {u("821110200"), c.committed, 0},
                               {u("821110100"), 0, c.committed}});
    c.committed = 0;
}

// Liquidates in full and leaves committed unchanged. An unpaid liquidation therefore carries over
// with both amounts set.
void DemoExecution::writeLiquidation(const QDate &date, int index)
{
    DemoOpenCommitment &c = m_month[index];
    const DemoFicha &f = m_context.fichas.at(c.fichaIndex);
    const DemoCategory category = DemoCatalog::categories().at(f.categoryIndex);
    c.liquidated = c.committed;
    // Parcel 1 records the liquidation; the payment, when it comes, is parcel 2.
    m_context.table(u("DESSUB"), cols("PKEMP,NUMSUB,DTLIQ,VALIQ,VAPAG,DTPAG"))
        .insert({c.pkemp, 1, date, Money{c.liquidated}, DbValue(), DbValue()});
    JournalDetail d = detailOf(c);
    d.evento = u("LIQUIDACAO");
    d.dataXml = date;
    // m_numliq is never reset by writeMonth, so liquidation numbers run through every month
    // written by this object.
    d.numliq = ++m_numliq;
    const QString liability = isPayroll(f) ? u("211110100") : u("213110100");
    m_context.journal().entry(date, 7, u("LIQUIDAÇÃO DO EMPENHO Nº ") + c.nempg, d,
                              {{u("622130100"), c.liquidated, 0},
                               {u("622130300"), 0, c.liquidated},
                               {category.vpdAccount, c.liquidated, 0},
                               {liability, 0, c.liquidated},
                               {u("821110200"), c.liquidated, 0},
                               {u("821110300"), 0, c.liquidated}});
}

// Pays the full liquidated amount. DESSUB gets parcel 2, matching the parcel 1 written at
// liquidation.
void DemoExecution::writePayment(const QDate &date, int index)
{
    DemoOpenCommitment &c = m_month[index];
    const DemoFicha &f = m_context.fichas.at(c.fichaIndex);
    const DemoBankAccount &account = m_context.mainAccount(f.empresa);
    DemoPayment p;
    p.pkemp = c.pkemp;
    p.nempg = c.nempg;
    p.empresa = f.empresa;
    p.date = date;
    p.amount = c.liquidated;
    p.codif = c.codif;
    p.history = u("PAGAMENTO DO EMPENHO Nº ") + c.nempg;
    // Withholdings (ISS or income tax) on services of the city hall: the tax is its revenue.
    const bool withholding = !isPayroll(f) && f.empresa == 1 && m_context.random().chance(25);
    if (withholding) {
        const bool iss = m_context.random().chance(60);
        // Example: paying 100,000 withholds 100,000 * 50 / 1000 = 5,000 under ISS, or 100,000 * 15
        // / 1000 = 1,500 otherwise.
        p.withheld = p.amount * (iss ? 50 : 15) / 1000;
        p.withholdingFicha = iss ? 4 : 2;
    }
    p.numsub = 2;
    m_context.table(u("DESSUB"), cols("PKEMP,NUMSUB,DTLIQ,VALIQ,VAPAG,DTPAG"))
        .insert({c.pkemp, p.numsub, DbValue(), DbValue(), Money{p.amount}, date});
    // The payment is written first because its return value becomes the ordpgseq of the journal
    // detail.
    const int ordpg = m_payments.write(p, account);
    JournalDetail d = detailOf(c);
    d.evento = u("PAGAMENTO");
    d.dataXml = date;
    d.ordpgseq = ordpg;
    d.banco = account.banco;
    d.agencia = account.agenciaXml;
    d.dvagencia = account.dvAgencia;
    d.contaXml = account.contaXml;
    d.dvconta = account.dvConta;
    d.contaTipo = account.classpi;
    const QString liability = isPayroll(f) ? u("211110100") : u("213110100");
    // The bank is credited only with the net amount. When there is a withholding, the posting
    // appended below credits the withheld part, so debits and credits still match.
    QList<Posting> postings = {
        {u("622130300"), p.amount, 0}, {u("622130500"), 0, p.amount},
        {liability, p.amount, 0},      {u("111110200"), 0, p.amount - p.withheld},
        {u("821110300"), p.amount, 0}, {u("821110400"), 0, p.amount}};
    // A copy of the payment detail with the city hall's document as creditor. The withholding
    // posting points to it, so it must stay alive until the entry is written.
    JournalDetail consignation = d;
    consignation.fornIdent = DemoDocuments::digits(DemoCatalog::entity(1).cnpj);
    // The flag limits the fault to the first March payment that has a withholding. Its description
    // goes into the context's fault list.
    if (withholding && !m_creditorFaultDone && date.month() == 3) {
        // A deliberate fault: the withholding line without its creditor.
        consignation.fornIdent.clear();
        m_creditorFaultDone = true;
        m_context.faults << u("retenção sem credor no lançamento de ") +
                                date.toString(u("dd/MM/yyyy")) +
                                u(" (LANÇAMENTO CONTÁBIL: CNPJ/CPF DO CREDOR/FORNECEDOR INVÁLIDO)");
    }
    if (withholding)
        postings.append({u("218810100"), 0, p.withheld, &consignation});
    m_context.journal().entry(date, 8, p.history, d, postings);
    // Runs after the journal entry, using the same consignation detail, including an emptied
    // creditor when the fault applied.
    if (withholding)
        m_payments.withheldRevenue(date, consignation, p.withheld, p.withholdingFicha,
                                   u("RECEITA RETIDA NO PAGAMENTO DO EMPENHO Nº ") + c.nempg);
    c.committed = 0; // paid in full: nothing to carry over
}

} // namespace zolt::demo
