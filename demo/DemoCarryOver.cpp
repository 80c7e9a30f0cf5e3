/*
 * Carries earlier years' unpaid commitments into the year. write creates two zero allocations per
 * unit, one for processed payables and one for the rest, then draws payables against them. It also
 * marks three payables to be paid with tax withheld, and books the opening entries and cash
 * balances. The payables stay in m_payables, and writeMonth settles those whose month matches by
 * cancelling them, by liquidating and paying them, or by only paying them through m_payments.
 * write must run before writeMonth, because the months and fichas it sets are what writeMonth
 * reads.
 */
#include "demo/DemoCarryOver.h"

#include "demo/DemoCatalog.h"
#include "demo/DemoDocuments.h"
#include "demo/DemoText.h"

namespace zolt::demo {

namespace {

// One source per unit: "020500" gives 101, "030100" gives 102 and any other unit 100.
QString unitSource(const DemoUnit &unit)
{
    return unit.codlo == u("020500") ? u("101") : unit.codlo == u("030100") ? u("102") : u("100");
}

} // namespace

DemoCarryOver::DemoCarryOver(DemoContext &context) : m_context(context), m_payments(context) {}

// The order is needed: payables look up the fichas that writeAllocations stores, and
// reserveWithholdings changes payment months before any payable is settled.
void DemoCarryOver::write()
{
    writeAllocations();
    writePayables();
    reserveWithholdings();
    writeOpening();
}

void DemoCarryOver::writeAllocations()
{
    // Carried-over payables sit on allocations of their own, outside the year's budget.
    int index = 0;
    for (const DemoUnit &unit : DemoCatalog::units()) {
        // Each unit gets two allocations keyed by unit index and processed flag, formatted the
        // same way writePayables formats its lookup.
        for (const bool processed : {true, false}) {
            const int ficha = m_context.nextFicha();
            m_fichas.insert(QStringLiteral("%1/%2").arg(index).arg(processed), ficha);
            // The action is 2 plus the unit's 1-based number padded to three digits, so index 0
            // gives "2001".
            const QString action = QStringLiteral("2%1").arg(index + 1, 3, 10, QLatin1Char('0'));
            // A zero DOTAC, EXTRA "S" and CREDITO "RP" set these apart from the year's budget;
            // RPROC tells processed (S) from the others (N).
            m_context
                .table(u("DESDIS"), cols("FICHA,EMPRESA,EXTRA,CODLO,BALCO,COD_TCE,DT_INSERIR,DOTAC,"
                                         "FUNCAO,SUBFUNCAO,PROGRAMA,PROJATIV,CATEC,FONGRUPO,RPROC,"
                                         "CFPRO,VINGRUPO,VINCODIGO,PODER,ORGAO,UNIDADE,CREDITO"))
                .insert({ficha,
                         unit.empresa,
                         "S",
                         unit.codlo,
                         u("321100000"),
                         DbValue(),
                         QDate(m_context.year(), 1, 1),
                         Money{0},
                         unit.funcao,
                         unit.subfuncao,
                         unit.programa,
                         action,
                         DbValue(),
                         unitSource(unit),
                         processed ? "S" : "N",
                         unit.funcao + u(".") + unit.subfuncao + u(".") + unit.programa + u(".") +
                             action,
                         "100",
                         "001",
                         unit.empresa == 2 ? u("01") : u("02"),
                         unit.empresa == 2 ? u("01") : u("02"),
                         unit.codlo.mid(2, 3),
                         "RP"});
        }
        ++index;
    }
}

void DemoCarryOver::writePayables()
{
    DemoRandom random = m_context.random().fork(31);
    const QList<DemoUnit> units = DemoCatalog::units();
    const QList<DemoCategory> categories = DemoCatalog::categories();
    // 25 payables per unit of scale.
    const int count = 25 * m_context.scale();
    for (int i = 0; i < count; ++i) {
        Payable p;
        p.pkemp = m_context.nextPkemp();
        p.unitIndex = int(random.below(quint64(units.size())));
        // Category draws start at index 3, so the first three categories are not used.
        p.categoryIndex = int(random.range(3, categories.size() - 1));
        // Four in nine were liquidated in their own year; of the others, one in five is
        // cancelled in May and one stays open all year.
        p.processed = i % 9 < 4;
        p.ficha = m_fichas.value(QStringLiteral("%1/%2").arg(p.unitIndex).arg(p.processed));
        // The previous year 80 times in 100, otherwise two years back; days up to 28 keep the date
        // valid in any month.
        const int oldYear = m_context.year() - (random.chance(80) ? 1 : 2);
        p.date = QDate(oldYear, int(random.range(6, 12)), int(random.range(1, 28)));
        // 800 plus the loop index padded to six digits, so i = 0 gives "000800".
        p.nempg = QStringLiteral("%1").arg(800 + i, 6, 10, QLatin1Char('0'));
        // detailOf reads the supplier at codif - 1, so codes are 1-based.
        p.codif = int(random.range(6, m_context.suppliers.size() - 3));
        // 50'000 cents times a draw from 4 to 400.
        p.amount = 50000 * random.range(4, 400);
        p.cancel = i % 9 == 8;
        // By position in each run of nine: 0 to 3 are processed and paid in months 1 to 4, 8 is
        // cancelled in May, 7 gets month 0, and 4 to 6 get 2 + i % 5; i = 13 sits at 4 and gets
        // month 5.
        p.month = p.processed ? 1 + i % 4 : (p.cancel ? 5 : (i % 9 == 7 ? 0 : 2 + i % 5));
        const DemoUnit &unit = units.at(p.unitIndex);
        const QString catec = categories.at(p.categoryIndex).catec;
        const QString action = QStringLiteral("2%1").arg(p.unitIndex + 1, 3, 10, QLatin1Char('0'));
        m_context.commitments().insert(
            {p.pkemp,
             p.ficha,
             p.nempg,
             p.date,
             Money{p.amount},
             "OR",
             u("PREGÃO PRESENCIAL"),
             QStringLiteral("%1/%2").arg(i % 90 + 1).arg(oldYear),
             u("RESTOS A PAGAR - ") + categories.at(p.categoryIndex).nome,
             catec.mid(0, 1),
             catec.mid(2, 1),
             catec.mid(4, 2),
             catec.mid(7, 2),
             catec.mid(10, 2),
             catec,
             catec,
             p.codif,
             "100",
             "001",
             DbValue(),
             unit.codlo,
             unit.funcao + u(".") + unit.subfuncao + u(".") + unit.programa + u(".") + action,
             unitSource(unit),
             oldYear,
             DbValue(),
             DbValue()});
        // Processed payables get liquidation parcel 1 ten days after the commitment; the others
        // get theirs when settled.
        if (p.processed)
            m_context.table(u("DESSUB"), cols("PKEMP,NUMSUB,DTLIQ,VALIQ,VAPAG,DTPAG"))
                .insert({p.pkemp, 1, p.date.addDays(10), Money{p.amount}, DbValue(), DbValue()});
        m_payables.append(p);
    }
}

// January, June and December each pay a payable of the city hall with tax withheld, so that
// those months' commitments documents carry withholdings on carried-over payables.
void DemoCarryOver::reserveWithholdings()
{
    const QList<DemoUnit> units = DemoCatalog::units();
    int next = 0;
    for (const int month : {1, 6, 12}) {
        // next is shared across the three months, so each month takes the next eligible payable
        // after the previous one's: a month other than 0, not cancelled, of entity 1. With fewer
        // than three eligible, the later months get none.
        for (; next < m_payables.size(); ++next) {
            Payable &p = m_payables[next];
            if (p.month == 0 || p.cancel || units.at(p.unitIndex).empresa != 1)
                continue;
            p.month = month;
            p.withholding = true;
            // break skips the loop's increment, so next is advanced here; otherwise the following
            // month would pick the same payable.
            ++next;
            break;
        }
    }
}

JournalDetail DemoCarryOver::detailOf(const Payable &p) const
{
    // dtref is 31 December of the commitment's year, and the supplier is read at codif - 1.
    const DemoUnit unit = DemoCatalog::units().at(p.unitIndex);
    JournalDetail d;
    d.ug = unit.empresa;
    d.chave = QStringLiteral("PKEMP=%1").arg(p.pkemp);
    d.codlo = unit.codlo;
    d.fongrupo = unitSource(unit);
    d.cdcatec = DemoCatalog::categories().at(p.categoryIndex).catec;
    d.ndoc = p.nempg;
    d.anoDoc = p.date.year();
    d.ndocTipo = u("1");
    d.dtref = QDate(p.date.year(), 12, 31);
    d.fornIdent = m_context.suppliers.at(p.codif - 1).ident;
    d.vingrupo = u("100");
    d.vincodigo = u("001");
    return d;
}

void DemoCarryOver::writeOpening()
{
    const QDate date(m_context.year(), 1, 1);
    for (const Payable &p : std::as_const(m_payables)) {
        JournalDetail d = detailOf(p);
        d.evento = u("ABERTURA RP");
        // Processed payables open with their control pair and also move 237110000 into the
        // 213110100 liability; the others open only 531100000 against 631100000, and their
        // liability is booked when settle liquidates them.
        if (p.processed)
            m_context.journal().entry(
                date, 1, u("ABERTURA - RESTOS A PAGAR PROCESSADOS, EMPENHO ") + p.nempg, d,
                {{u("532100000"), p.amount, 0},
                 {u("632100000"), 0, p.amount},
                 {u("237110000"), p.amount, 0},
                 {u("213110100"), 0, p.amount}});
        else
            m_context.journal().entry(
                date, 1, u("ABERTURA - RESTOS A PAGAR NÃO PROCESSADOS, EMPENHO ") + p.nempg, d,
                {{u("531100000"), p.amount, 0}, {u("631100000"), 0, p.amount}});
    }
    // Opening balances of cash and bank accounts, in the books and in the cash book.
    for (const DemoBankAccount &account : std::as_const(m_context.accounts)) {
        // Cash accounts open with 500'000 cents per unit of scale and bank accounts with
        // 25'000'000, so a bank account at scale 2 opens with 50'000'000; the same balance goes to
        // the books and the cash book.
        const qint64 balance = (account.cash ? 500000 : 25000000) * m_context.scale();
        JournalDetail d;
        d.ug = account.empresa;
        d.evento = u("ABERTURA");
        d.chave = u("CONTA=") + account.conta;
        d.banco = account.banco;
        d.agencia = account.agenciaXml;
        d.dvagencia = account.dvAgencia;
        d.contaXml = account.contaXml;
        d.dvconta = account.dvConta;
        d.contaTipo = account.classpi;
        d.fongrupo = u("100");
        m_context.journal().entry(date, 1, u("SALDO DE ABERTURA DA CONTA ") + account.conta, d,
                                  {{account.cash ? u("111110100") : u("111110200"), balance, 0},
                                   {u("237110000"), 0, balance}});
        m_payments.cashBook(account, date, u("SALDO"), u("SALDO ANTERIOR"), balance, 0);
    }
}

void DemoCarryOver::writeMonth(int month)
{
    // The day is 8 + pkemp % 17, from 8 to 24 and valid in any month; pkemp 20 gives day 11.
    for (const Payable &p : std::as_const(m_payables))
        if (p.month == month)
            settle(p, QDate(m_context.year(), month, 8 + p.pkemp % 17));
}

void DemoCarryOver::settle(const Payable &p, const QDate &date)
{
    JournalDetail d = detailOf(p);
    d.dataXml = date;
    // Clears the year-end reference that detailOf sets, so settlement entries carry only their own
    // date.
    d.dtref = QDate();
    // Cancellation moves 631100000 to 631900000 and writes a negative commitment under a new pkemp
    // that points to the original pkemp and year; no parcel or payment follows.
    if (p.cancel) {
        d.evento = u("CANCELAMENTO RP");
        m_context.journal().entry(date, 11, u("CANCELAMENTO DE RESTOS A PAGAR, EMPENHO ") + p.nempg,
                                  d,
                                  {{u("631100000"), p.amount, 0}, {u("631900000"), 0, p.amount}});
        const QString catec = DemoCatalog::categories().at(p.categoryIndex).catec;
        m_context.commitments().insert({m_context.nextPkemp(),
                                        p.ficha,
                                        p.nempg,
                                        date,
                                        Money{-p.amount},
                                        "OR",
                                        DbValue(),
                                        DbValue(),
                                        u("CANCELAMENTO DE RESTOS A PAGAR"),
                                        catec.mid(0, 1),
                                        catec.mid(2, 1),
                                        catec.mid(4, 2),
                                        catec.mid(7, 2),
                                        catec.mid(10, 2),
                                        catec,
                                        catec,
                                        p.codif,
                                        "100",
                                        "001",
                                        DbValue(),
                                        d.codlo,
                                        DbValue(),
                                        d.fongrupo,
                                        p.date.year(),
                                        p.pkemp,
                                        DbValue()});
        return;
    }
    BulkInserter &parcels =
        m_context.table(u("DESSUB"), cols("PKEMP,NUMSUB,DTLIQ,VALIQ,VAPAG,DTPAG"));
    // A non-processed payable is first liquidated on the payment date: parcel 1, numliq 900000 +
    // pkemp, and an entry moving the control pair and booking the category's VPD account against
    // 213110100.
    if (!p.processed) {
        parcels.insert({p.pkemp, 1, date, Money{p.amount}, DbValue(), DbValue()});
        d.evento = u("LIQUIDACAO RP");
        d.numliq = 900000 + p.pkemp;
        const QString vpd = DemoCatalog::categories().at(p.categoryIndex).vpdAccount;
        m_context.journal().entry(date, 10, u("LIQUIDAÇÃO DE RESTOS A PAGAR, EMPENHO ") + p.nempg,
                                  d,
                                  {{u("631100000"), p.amount, 0},
                                   {u("631300000"), 0, p.amount},
                                   {vpd, p.amount, 0},
                                   {u("213110100"), 0, p.amount}});
    }
    // Parcel 2 holds the payment amount and date for both kinds.
    parcels.insert({p.pkemp, 2, DbValue(), DbValue(), Money{p.amount}, date});
    const DemoBankAccount &account = m_context.mainAccount(d.ug);
    DemoPayment payment;
    payment.pkemp = p.pkemp;
    payment.nempg = p.nempg;
    payment.numsub = 2;
    payment.empresa = d.ug;
    payment.date = date;
    payment.amount = p.amount;
    payment.codif = p.codif;
    payment.history = u("PAGAMENTO DE RESTOS A PAGAR, EMPENHO ") + p.nempg;
    // Services of the city hall paid as carried-over payables have their tax withheld too.
    const bool withholding = d.ug == 1 && (p.pkemp % 3 == 0 || p.withholding);
    if (withholding) {
        payment.withheld = p.amount * 50 / 1000;
        payment.withholdingFicha = 4;
    }
    d.evento = u("PAGAMENTO RP");
    // The sequence returned by the payment writer is kept as ordpgseq in the entry's detail.
    d.ordpgseq = m_payments.write(payment, account);
    d.banco = account.banco;
    d.agencia = account.agenciaXml;
    d.dvagencia = account.dvAgencia;
    d.contaXml = account.contaXml;
    d.dvconta = account.dvConta;
    d.contaTipo = account.classpi;
    const QString from = p.processed ? u("632100000") : u("631300000");
    const QString to = p.processed ? u("632200000") : u("631400000");
    JournalDetail consignation = d;
    // The withheld posting and its revenue carry the city hall's CNPJ digits as the identity.
    consignation.fornIdent = DemoDocuments::digits(DemoCatalog::entity(1).cnpj);
    // The debits are three times the amount; the bank is credited net of the withheld part, and
    // 218810100 takes that part when tax is withheld.
    QList<Posting> postings = {
        {from, p.amount, 0},           {to, 0, p.amount},
        {u("213110100"), p.amount, 0}, {u("111110200"), 0, p.amount - payment.withheld},
        {u("821110300"), p.amount, 0}, {u("821110400"), 0, p.amount}};
    if (withholding)
        postings.append({u("218810100"), 0, payment.withheld, &consignation});
    m_context.journal().entry(date, 9, payment.history, d, postings);
    if (!withholding)
        return;
    // The withheld amount is also booked as revenue under the payment's withholding ficha.
    m_payments.withheldRevenue(date, consignation, payment.withheld, payment.withholdingFicha,
                               u("RECEITA RETIDA NO PAGAMENTO DE RESTOS A PAGAR, EMPENHO ") +
                                   p.nempg);
}

} // namespace zolt::demo
