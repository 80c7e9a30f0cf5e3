/*
 * Builds the year's budget rows and entries from the catalog. write first gives each catalog
 * revenue a forecast and a RECDIS ficha. It then spreads each entity group's forecast per source
 * over DESDIS and DESORC allocations, and last books the opening entries for both. The revenue
 * fichas and allocation fichas are kept on the shared context, so write must run before any
 * writeDecrees call. writeDecrees moves a slice of one allocation to another with the same entity
 * and source in even months, which leaves each source's net total unchanged.
 */
#include "demo/DemoBudget.h"

#include "demo/DemoCatalog.h"
#include "demo/DemoText.h"

#include <QMap>

namespace zolt::demo {

namespace {

// Yearly forecast of each entity at scale 1, in cents.
qint64 entityBudget(int empresa)
{
    // Entities 2, 3 and 4 have their own figures; every other entity number, 1 included, takes the
    // default.
    switch (empresa) {
    case 2:
        return 1'450'000'00;
    case 3:
        return 9'800'000'00;
    case 4:
        return 11'200'000'00;
    default:
        return 27'500'000'00;
    }
}

// The sources a unit's allocations draw on.
QStringList unitSources(const DemoUnit &unit)
{
    // Units other than the two listed draw only on source 100; a unit with several sources gets
    // allocations under each of them in writeAllocations.
    if (unit.codlo == u("020500"))
        return {u("101"), u("118"), u("119"), u("122")};
    if (unit.codlo == u("030100"))
        return {u("102"), u("114")};
    return {u("100")};
}

// Maps a resource source to the group stored as VINGRUPO in revenue and allocation rows; any
// source not listed, 100 included, maps to 100.
QString applicationOf(const QString &source)
{
    if (source == u("101") || source == u("122"))
        return u("110");
    if (source == u("118") || source == u("119"))
        return u("120");
    if (source == u("102") || source == u("114"))
        return u("130");
    return u("100");
}

} // namespace

// The order is needed: allocations read the revenue fichas that writeRevenues appends to the
// context, and the opening entries read both lists.
void DemoBudget::write()
{
    writeRevenues();
    writeAllocations();
    writeOpeningEntries();
}

void DemoBudget::writeRevenues()
{
    BulkInserter &t = m_context.table(u("RECDIS"), cols("FICHA,CODRE,EXTRA,EMPRESA,COD_TCE,EXP_TCE,"
                                                        "BALCO_TCE,TOTOR,VINGRUPO,VINCODIGO"));
    const QList<DemoRevenue> revenues = DemoCatalog::revenues();
    // Sums the catalog weights per entity, so each revenue takes its weight's share of its
    // entity's yearly figure.
    QMap<int, int> weights;
    for (const DemoRevenue &r : revenues)
        weights[r.empresa] += r.weight;
    int ficha = 0;
    for (qsizetype i = 0; i < revenues.size(); ++i) {
        const DemoRevenue &r = revenues.at(i);
        // Divides before multiplying, so each share is truncated: entity 2 at scale 1 with weights
        // totalling 10 gives a weight-3 revenue 1'450'000'00 / 10 * 3 = 43'500'000 cents, and the
        // shares can fall a few cents short of the entity's figure.
        const qint64 forecast =
            entityBudget(r.empresa) * m_context.scale() / weights[r.empresa] * r.weight;
        // Fichas are numbered from 1 in catalog order, and the ficha, entity, catalog index and
        // forecast are kept for the allocation and opening steps.
        t.insert({++ficha, r.codre, "N", r.empresa, r.codTce, "S", r.codTce, Money{forecast},
                  applicationOf(r.fonte), "001"});
        m_context.revenueFichas.append({ficha, r.empresa, int(i), forecast});
    }
    // The part of the FPM and ICMS that goes to form the FUNDEB, as revenue deductions.
    BulkInserter &deductions =
        m_context.table(u("RECORC_DEDUCOES"), cols("FICHA,CODRE,CODRE_REF,COD_TCE"));
    deductions.insert({7, u("1721.01.02"), u("9510.01.00"), u("97210102")});
    deductions.insert({10, u("1722.01.01"), u("9510.02.00"), u("97220101")});
}

void DemoBudget::writeAllocations()
{
    // What each managing unit forecasts per source must be allocated in full, so the budget
    // closes by source (the court's rule for the opening entries).
    QMap<QString, qint64> forecast; // "codAudesp/source"
    const QList<DemoRevenue> revenues = DemoCatalog::revenues();
    for (const DemoRevenueFicha &f : std::as_const(m_context.revenueFichas)) {
        const DemoRevenue &r = revenues.at(f.revenueIndex);
        // Entities sharing a codAudesp pool their forecasts for a source under one key, and the
        // map orders keys as strings, which fixes the order in which allocation fichas are
        // numbered.
        forecast
            [QStringLiteral("%1/%2").arg(DemoCatalog::entity(r.empresa).codAudesp).arg(r.fonte)] +=
            f.forecast;
    }
    DemoRandom random = m_context.random().fork(21);
    const QList<DemoCategory> categories = DemoCatalog::categories();
    const QList<DemoUnit> units = DemoCatalog::units();
    for (auto it = forecast.cbegin(); it != forecast.cend(); ++it) {
        const int codAudesp = it.key().section(QLatin1Char('/'), 0, 0).toInt();
        const QString source = it.key().section(QLatin1Char('/'), 1, 1);
        QList<DemoFicha> planned;
        qint64 weightSum = 0;
        QList<qint64> weights;
        for (qsizetype ui = 0; ui < units.size(); ++ui) {
            const DemoUnit &unit = units.at(ui);
            // Only units of an entity in the key's group whose sources include the key's source
            // take a share.
            if (DemoCatalog::entity(unit.empresa).codAudesp != codAudesp ||
                !unitSources(unit).contains(source))
                continue;
            // The unit's 1-based catalog position padded to three digits: index 4 gives "005".
            const QString number = QStringLiteral("%1").arg(ui + 1, 3, 10, QLatin1Char('0'));
            for (qsizetype ci = 0; ci < categories.size(); ++ci) {
                // The first three categories are kept 90 times in 100 and the rest 55; a key where
                // nothing is drawn gets no allocation, and its forecast stays unallocated.
                if (!random.chance(ci < 3 ? 90 : 55))
                    continue;
                const bool project = categories.at(ci).catec.startsWith(u("4.4"));
                DemoFicha f;
                f.empresa = unit.empresa;
                f.codlo = unit.codlo;
                f.funcao = unit.funcao;
                f.subfuncao = unit.subfuncao;
                f.programa = unit.programa;
                // Categories 4.6 and 3.2 use action 0001; 4.4 categories are projects numbered 1
                // plus the unit number, the rest activities numbered 2 plus it, so unit "005"
                // gives 1005 or 2005.
                f.projativ = categories.at(ci).catec.startsWith(u("4.6")) ||
                                     categories.at(ci).catec.startsWith(u("3.2"))
                                 ? u("0001")
                                 : (project ? u("1") : u("2")) + number;
                f.catec = categories.at(ci).catec;
                f.fongrupo = source;
                f.vingrupo = applicationOf(source);
                f.vincodigo = u("001");
                f.categoryIndex = int(ci);
                planned.append(f);
                // The category weight times a draw from 50 to 150, so allocations of one category
                // differ between units.
                weights.append(categories.at(ci).weight * random.range(50, 150));
                weightSum += weights.last();
            }
        }
        qint64 left = it.value();
        for (qsizetype i = 0; i < planned.size(); ++i) {
            DemoFicha f = planned.at(i);
            f.ficha = m_context.nextFicha();
            // Each share is the forecast divided by the weight sum, times its weight, and the last
            // takes what is left so the shares add up exactly: 1000 over weights 3, 5 and 2 gives
            // 300, 500 and then 1000 - 800 = 200. A forecast smaller than the weight sum leaves
            // every share but the last at 0.
            f.dotac = i + 1 == planned.size() ? left : it.value() / weightSum * weights.at(i);
            left -= f.dotac;
            writeAllocation(f);
            m_context.fichas.append(f);
        }
    }
}

void DemoBudget::writeAllocation(const DemoFicha &f)
{
    const QString cfpro =
        f.funcao + u(".") + f.subfuncao + u(".") + f.programa + u(".") + f.projativ;
    // The same ficha goes to DESDIS and DESORC; PODER and ORGAO are 01 for entity 2 and 02
    // otherwise, and UNIDADE is the codlo's middle three characters, "020500" giving "050".
    m_context
        .table(u("DESDIS"), cols("FICHA,EMPRESA,EXTRA,CODLO,BALCO,COD_TCE,DT_INSERIR,DOTAC,FUNCAO,"
                                 "SUBFUNCAO,PROGRAMA,PROJATIV,CATEC,FONGRUPO,RPROC,CFPRO,VINGRUPO,"
                                 "VINCODIGO,PODER,ORGAO,UNIDADE,CREDITO"))
        .insert({f.ficha,
                 f.empresa,
                 "N",
                 f.codlo,
                 u("522110100"),
                 f.catec.left(10),
                 QDate(m_context.year(), 1, 1),
                 Money{f.dotac},
                 f.funcao,
                 f.subfuncao,
                 f.programa,
                 f.projativ,
                 f.catec,
                 f.fongrupo,
                 DbValue(),
                 cfpro,
                 f.vingrupo,
                 f.vincodigo,
                 f.empresa == 2 ? u("01") : u("02"),
                 f.empresa == 2 ? u("01") : u("02"),
                 f.codlo.mid(2, 3),
                 "OR"});
    m_context
        .table(u("DESORC"),
               cols("FICHA,FUNCAO,SUBFUNCAO,PROGRAMA,PROJATIV,CATEC,FONGRUPO,DOTAC,CODLO"))
        .insert({f.ficha, f.funcao, f.subfuncao, f.programa, f.projativ, f.catec, f.fongrupo,
                 Money{f.dotac}, f.codlo});
}

void DemoBudget::writeOpeningEntries()
{
    const QDate date(m_context.year(), 1, 1);
    const QList<DemoRevenue> revenues = DemoCatalog::revenues();
    // Each revenue forecast is booked as a debit to 521110000 and a credit to 621100000, keyed by
    // its RECDIS ficha.
    for (const DemoRevenueFicha &f : std::as_const(m_context.revenueFichas)) {
        const DemoRevenue &r = revenues.at(f.revenueIndex);
        JournalDetail d;
        d.ug = f.empresa;
        d.evento = u("PREVISAO");
        d.chave = QStringLiteral("RECDIS=%1").arg(f.ficha);
        d.codre = r.codre;
        d.fongrupo = r.fonte;
        m_context.journal().entry(
            date, 2, u("PREVISÃO INICIAL DA RECEITA - ") + r.nome, d,
            {{u("521110000"), f.forecast, 0}, {u("621100000"), 0, f.forecast}});
    }
    // Each allocation books its full initial amount, debit 522110100 and credit 622110000; decrees
    // change it later only through their own entries.
    for (const DemoFicha &f : std::as_const(m_context.fichas)) {
        JournalDetail d;
        d.ug = f.empresa;
        d.evento = u("DOTACAO");
        d.chave = QStringLiteral("DESDIS=%1").arg(f.ficha);
        d.codlo = f.codlo;
        d.fongrupo = f.fongrupo;
        d.cdcatec = f.catec.left(12);
        d.funcao = f.funcao;
        d.subfuncao = f.subfuncao;
        d.programa = f.programa;
        d.projativ = f.projativ;
        m_context.journal().entry(date, 2,
                                  QStringLiteral("DOTAÇÃO INICIAL DA FICHA %1").arg(f.ficha), d,
                                  {{u("522110100"), f.dotac, 0}, {u("622110000"), 0, f.dotac}});
    }
}

void DemoBudget::writeDecrees(int month)
{
    // A supplement every other month, funded by cancelling part of another allocation of
    // the same entity and source, so the budget stays balanced by source.
    if (month % 2 != 0 || m_context.fichas.size() < 2)
        return;
    DemoRandom &random = m_context.random();
    // Draws from the context's own generator by reference, so this advances the sequence that
    // later draws share.
    const DemoFicha &target =
        m_context.fichas.at(qsizetype(random.below(quint64(m_context.fichas.size()))));
    const DemoFicha *source = nullptr;
    // The loop keeps overwriting, so the source is the last allocation in list order with the
    // target's entity and source; with none, the method returns before a decree number is used.
    for (const DemoFicha &f : std::as_const(m_context.fichas))
        if (f.ficha != target.ficha && f.empresa == target.empresa && f.fongrupo == target.fongrupo)
            source = &f;
    if (!source)
        return;
    const QDate date(m_context.year(), month, 12);
    // m_decree counts only decrees written, so the first is "11".
    const QString decree = QString::number(++m_decree + 10);
    // A twentieth of the source's dotac as stored in the list, e.g. 1'000'000 cents gives 50'000;
    // that dotac is not reduced by earlier decrees, so a source drawn twice loses a twentieth of
    // its initial figure each time.
    const qint64 amount = source->dotac / 20;
    // The June decree is published without its publication date: a deliberate fault.
    const bool fault = month == 6;
    // Published the day after it is issued; the law date is 18 December of the previous year.
    m_context.table(u("CADDECRETO"), cols("DECRETO,LEI,DTLAN,DATAPUB,DTLEI"))
        .insert({decree, DbValue(), date, fault ? DbValue() : DbValue(date.addDays(1)),
                 QDate(m_context.year() - 1, 12, 18)});
    BulkInserter &changes = m_context.table(u("DESALD"), cols("FICHA,VALOR,DTLAN,DECRETO,IE"));
    // The two DESALD rows carry plus and minus the amount under one decree, netting zero for the
    // entity and source.
    changes.insert({target.ficha, Money{amount}, date, decree, 1});
    changes.insert({source->ficha, Money{-amount}, date, decree, 1});
    JournalDetail d;
    d.ug = target.empresa;
    d.evento = u("DECRETO");
    d.chave = u("DECRETO=") + decree;
    d.numeroAto = decree + u("/") + QString::number(m_context.year());
    d.decretoTipoAlt = u("1");
    d.fongrupo = target.fongrupo;
    JournalDetail to = d;
    to.codlo = target.codlo;
    to.cdcatec = target.catec.left(12);
    to.funcao = target.funcao;
    to.subfuncao = target.subfuncao;
    to.programa = target.programa;
    to.projativ = target.projativ;
    JournalDetail from = d;
    from.codlo = source->codlo;
    from.cdcatec = source->catec.left(12);
    from.funcao = source->funcao;
    from.subfuncao = source->subfuncao;
    from.programa = source->programa;
    from.projativ = source->projativ;
    // The supplement debits 522120100 and credits 622110000 under the target's classification; the
    // cut debits 622110000 and credits 522190400 under the source's, each posting carrying its own
    // detail.
    m_context.journal().entry(date, 12, u("CRÉDITO SUPLEMENTAR ABERTO PELO DECRETO Nº ") + decree,
                              to,
                              {{u("522120100"), amount, 0, &to},
                               {u("622110000"), 0, amount, &to},
                               {u("622110000"), amount, 0, &from},
                               {u("522190400"), 0, amount, &from}});
    if (fault)
        m_context.faults << u("decreto ") + decree +
                                u(" sem data de publicação (DECRETOS: DATA DA PUBLICAÇÃO DO "
                                  "DECRETO INVALIDA, junho)");
}

} // namespace zolt::demo
