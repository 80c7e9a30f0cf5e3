/*
 * Writes the 31 December closing entries to the journal. First comes one entry per revenue
 * allocation closing its forecast (type 32). Then one entry per open commitment inscribes it as a
 * carried-over payable (type 33). Last, each entity gets two fixed entries for contract controls
 * (33) and the year's result (34). Allocations come from the shared context; the open commitments
 * come from the caller.
 */
#include "demo/DemoClosing.h"

#include "demo/DemoCatalog.h"
#include "demo/DemoText.h"

namespace zolt::demo {

void DemoClosing::write(const QList<DemoOpenCommitment> &open)
{
    const QDate date(m_context.year(), 12, 31);
    const QList<DemoRevenue> revenues = DemoCatalog::revenues();
    for (const DemoRevenueFicha &f : std::as_const(m_context.revenueFichas)) {
        JournalDetail d;
        d.ug = f.empresa;
        d.evento = u("ENCERRAMENTO");
        d.chave = QStringLiteral("RECDIS=%1").arg(f.ficha);
        d.codre = revenues.at(f.revenueIndex).codre;
        d.fongrupo = revenues.at(f.revenueIndex).fonte;
        m_context.journal().entry(
            date, 32, u("ENCERRAMENTO DA PREVISÃO DA RECEITA - ") + d.codre, d,
            {{u("621200000"), f.forecast, 0}, {u("521110000"), 0, f.forecast}});
    }
    for (const DemoOpenCommitment &c : open) {
        const DemoFicha &f = m_context.fichas.at(c.fichaIndex);
        JournalDetail d;
        d.ug = f.empresa;
        d.evento = u("INSCRICAO RP");
        d.chave = QStringLiteral("PKEMP=%1").arg(c.pkemp);
        d.codlo = f.codlo;
        d.fongrupo = f.fongrupo;
        d.ndoc = c.nempg;
        d.anoDoc = m_context.year();
        d.ndocTipo = u("1");
        d.dtref = date;
        d.dataXml = date;
        // Any liquidation at all makes the payable processed, and the whole committed amount is
        // inscribed. Committed 1000 with 400 liquidated posts 1000 to 532100000 and 632100000.
        const bool processed = c.liquidated > 0;
        m_context.journal().entry(
            date, 33,
            (processed ? u("INSCRIÇÃO DE RESTOS A PAGAR PROCESSADOS, EMPENHO ")
                       : u("INSCRIÇÃO DE RESTOS A PAGAR NÃO PROCESSADOS, EMPENHO ")) +
                c.nempg,
            d,
            {{processed ? u("532100000") : u("531100000"), c.committed, 0},
             {processed ? u("632100000") : u("631100000"), 0, c.committed}});
    }
    for (const DemoEntity &e : DemoCatalog::entities()) {
        JournalDetail d;
        d.ug = e.empresa;
        d.evento = u("ENCERRAMENTO");
        // At scale 1, entity 2 gets 100000 * 12 = 1200000. The same amount is used in both of that
        // entity's entries.
        const qint64 amount = 100000 * (10 + e.empresa) * m_context.scale();
        m_context.journal().entry(date, 33, u("ENCERRAMENTO DOS CONTROLES DE CONTRATOS"), d,
                                  {{u("811110000"), amount, 0}, {u("711110000"), 0, amount}});
        m_context.journal().entry(date, 34, u("TRANSFERÊNCIA DO RESULTADO DO EXERCÍCIO"), d,
                                  {{u("237120000"), amount, 0}, {u("237110000"), 0, amount}});
    }
}

} // namespace zolt::demo
