/*
 * Adds the unrelated court codes on top of the regular demo data, working through the context's
 * open transaction. writeRevenues changes the court codes of four budget revenues, found through
 * their fichas, and writes two deductions for the ITR revenue. writeCategories blanks two
 * categories' codes, adds two categories, and sets the previous plan's category on two
 * commitments. Each planted gap is listed in the context's faults.
 */
#include "demo/DemoUnrelatedCodes.h"

#include "demo/DemoCatalog.h"
#include "demo/DemoError.h"
#include "demo/DemoText.h"

namespace zolt::demo {

// The statements carry only the demo's own constants; nothing typed reaches them.
void DemoUnrelatedCodes::write()
{
    writeRevenues();
    writeCategories();
}

// Needs m_context.revenueFichas filled already; each entry's revenueIndex points into
// DemoCatalog::revenues(), the first entry whose code matches wins, and DemoError is thrown when
// none does.
int DemoUnrelatedCodes::fichaOf(const QString &codre) const
{
    const QList<DemoRevenue> revenues = DemoCatalog::revenues();
    for (const DemoRevenueFicha &f : std::as_const(m_context.revenueFichas)) {
        if (revenues.at(f.revenueIndex).codre == codre)
            return f.ficha;
    }
    throw DemoError(QStringLiteral("Receita %1 ausente da demonstração.").arg(codre));
}

void DemoUnrelatedCodes::writeRevenues()
{
    DemoTransaction &t = m_context.transaction();
    // value goes into the SQL as it stands, so it must already be a literal: quoted text, NULL or
    // ''.
    const auto setCode = [&](const char *codre, const QString &value) {
        t.execute(QStringLiteral("UPDATE RECDIS SET COD_TCE = %1 WHERE FICHA = %2")
                      .arg(value)
                      .arg(fichaOf(QString::fromLatin1(codre))));
    };
    setCode("1112.02.00", u("'1112.02.00'")); // dotted: found by its digits
    setCode("1112.08.00", u("NULL"));
    setCode("1121.25.00", u("''"));
    setCode("1113.05.00", u("'11139999'")); // not in the court's list
    m_context.faults << u("receitas sem código do TCE (ITBI, taxas) ou com código inexistente "
                          "(ISSQN 11139999); IPTU com código pontuado")
                     << u("dedução do ITR (9510.01.05) sem código do TCE");
    const int itr = fichaOf(u("1721.01.05"));
    BulkInserter &deductions =
        m_context.table(u("RECORC_DEDUCOES"), cols("FICHA,CODRE,CODRE_REF,COD_TCE"));
    deductions.insert({itr, u("1721.01.05"), u("9510.01.05"), DbValue()});
    deductions.insert({itr, u("1721.01.05"), u("9520.01.05"), DbValue()});
}

void DemoUnrelatedCodes::writeCategories()
{
    DemoTransaction &t = m_context.transaction();
    // NULL and an empty string are two different ways of lacking a code, one per category.
    t.execute(u("UPDATE TABCATEC SET COD_TCE = NULL WHERE CATEC = '3.3.90.30.00'"));
    t.execute(u("UPDATE TABCATEC SET COD_TCE = '' WHERE CATEC = '3.3.90.36.00'"));
    BulkInserter &categories =
        m_context.table(u("TABCATEC"), cols("CATEC,ELEMENTO,DESDOBRO,NOME,COD_TCE"));
    // Same element 39 and breakdown 00 as 3.3.90.39.00, which writeCodeTables codes 3.3.90.39.001,
    // but coded 3.3.91.39.002.
    categories.insert({u("3.3.91.39.00"), u("39"), u("00"),
                       u("OUTROS SERVIÇOS DE TERCEIROS - PJ - INTRA-ORÇAMENTÁRIO"),
                       u("3.3.91.39.002")});
    // The fuel category is written with no court code at all.
    categories.insert(
        {u("3.3.90.30.01"), u("30"), u("01"), u("MATERIAL DE CONSUMO - COMBUSTÍVEIS"), DbValue()});
    // The intra-budget category is the previous plan's category of a budget commitment; the
    // fuel category only that of a carried-over payable.
    t.execute(u("UPDATE DESPES SET CATEC_ANT = '3.3.91.39.00' WHERE PKEMP = (SELECT MIN(P.PKEMP) "
                "FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE D.EXTRA = 'N' AND "
                "P.CATEC = '3.3.90.39.00')"));
    // MIN(PKEMP) picks one row deterministically; when no commitment matches, the subquery yields
    // NULL and no row is updated.
    t.execute(u("UPDATE DESPES SET CATEC_ANT = '3.3.90.30.01' WHERE PKEMP = (SELECT MIN(P.PKEMP) "
                "FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE D.EXTRA = 'S')"));
    m_context.faults << u("categorias sem código do TCE (3.3.90.30.00, 3.3.90.36.00, "
                          "3.3.90.30.01) e par 3.3.90.39.00 / 3.3.91.39.00 com códigos "
                          "diferentes");
}

} // namespace zolt::demo
