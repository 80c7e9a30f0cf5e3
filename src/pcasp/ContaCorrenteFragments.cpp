/*
 * Picks a plan's fragment table by state code and exercise and answers a kind and mode from it. A
 * plan without a table answers every kind from one shared generic fragment. A plan with a table
 * answers only the kinds it lists.
 */
#include "pcasp/ContaCorrenteFragments.h"

#include "pcasp/PCASPSql.h"
#include "pcasp/PiauiFragments.h"
#include "pcasp/PlanRow.h"
#include "pcasp/RegionalPlanFragments.h"
#include "pcasp/StatePlanFragments.h"

namespace zolt::pcasp {

const ContaCorrenteTable *ContaCorrenteFragments::table(const QString &ufPlano,
                                                        const QString &exercicio)
{
    // PI, SP, BA and PE pass the exercise through exerciseYear, so they throw for a non-numeric
    // exercise. MT receives the text unchanged. The other plans ignore the exercise.
    const auto is = [&ufPlano](const char *uf) { return ufPlano == QLatin1String(uf); };
    if (is("PI"))
        return &PiauiFragments::piaui(exerciseYear(exercicio));
    if (is("RR"))
        return &PiauiFragments::roraima();
    if (is("MT"))
        return &StatePlanFragments::matoGrosso(exercicio);
    if (is("SP"))
        return &StatePlanFragments::saoPaulo(exerciseYear(exercicio));
    if (is("BA"))
        return &StatePlanFragments::bahia(exerciseYear(exercicio));
    if (is("PE"))
        return &RegionalPlanFragments::pernambuco(exerciseYear(exercicio));
    if (is("AM"))
        return &RegionalPlanFragments::amazonas();
    if (is("MG"))
        return &RegionalPlanFragments::minasGerais();
    if (is("PA"))
        return &RegionalPlanFragments::para();
    if (is("PB"))
        return &RegionalPlanFragments::paraiba();
    if (is("AC"))
        return &RegionalPlanFragments::acre();
    if (is("RO"))
        return &RegionalPlanFragments::rondonia();
    if (is("PR"))
        return &RegionalPlanFragments::parana();
    // Any other code, the empty text included, makes FragmentoContaCorrente use the generic
    // fragment.
    return nullptr;
}

const ContaCorrenteFragment &ContaCorrenteFragments::generic()
{
    // Built on first use and shared by every later call. Unlike insertGenericKindZero, its
    // group-by is one concatenation rather than the select list without aliases.
    static const ContaCorrenteFragment fragment = ContaCorrenteFragment::withGroupBy(
        QString::fromLatin1(kSelectGenerico),
        QStringLiteral("CONDIA_TCE.UG||CONDIA_TCE.BALCO||"
                       "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)"),
        {QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("ISF")});
    return fragment;
}

std::optional<QVariant> ContaCorrenteFragments::FragmentoContaCorrente(const QString &ufPlano,
                                                                       const QString &exercicio,
                                                                       int tipo,
                                                                       const QString &modo)
{
    const ContaCorrenteTable *plan = table(ufPlano, exercicio);
    if (!plan)
        return generic().forMode(modo);
    // A plan that has a table gives nothing for a kind it does not list; it does not fall back to
    // the generic fragment.
    const ContaCorrenteFragment *fragment = plan->find(tipo);
    if (!fragment)
        return std::nullopt;
    return fragment->forMode(modo);
}

} // namespace zolt::pcasp
