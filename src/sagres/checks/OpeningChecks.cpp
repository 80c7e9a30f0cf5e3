/*
 * Runs the checks made after the run values are prepared. revenueRelationship logs every budget
 * revenue whose court code is missing from the court's revenue table, then asks whether to stop.
 * bankAccountTypes and carriedOverUnits apply only in January and leave the comparison to
 * VerificaContas::passes and VerificaRP::passes.
 */
#include "sagres/checks/OpeningChecks.h"

#include "sagres/CourtTables.h"
#include "sagres/ErrorLog.h"
#include "sagres/RunContext.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"
#include "sagres/checks/VerificaContas.h"
#include "sagres/checks/VerificaRP.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

using shell::MessageIcon;

// Skipped without a word when the court's revenue file is not installed. The errors stay in
// the log whatever the answer, so the end of run reports them.
CheckVerdict OpeningChecks::revenueRelationship(const CheckContext &c)
{
    const CodeTable &revenues = c.courtTables.cdsXML_RECDIS();
    if (!revenues.isLoaded())
        return CheckVerdict::go();
    bool logged = false;
    // Extra revenues and codes matching '9510%' are left out; rows come ordered by CODRE.
    for (const QVariant &code : c.lookup.column(QStringLiteral(
             "SELECT RECDIS.COD_TCE FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE "
             "WHERE RECDIS.EXTRA = 'N' AND RECDIS.CODRE NOT LIKE '9510%' ORDER BY RECDIS.CODRE"))) {
        const QString tce = code.toString();
        // The lookup uses the code after util::SO_NUMEROS, while the log records the code as read.
        if (revenues.contains(util::SO_NUMEROS(tce)))
            continue;
        c.log.ESCREVE_ERRO(0, QStringLiteral("RELACIONAMENTO RECEITA"), tce,
                           QStringLiteral("RECEITA NÃO ENCONTRA OU INEXISTENTE"),
                           QStringLiteral("INFORME NESSE MODULO NO MENU RELACIONAMENTO SAGRES, "
                                          "RECEITA"));
        // The loop goes on after a miss, so every missing code is logged and the user is asked
        // only once at the end.
        logged = true;
    }
    if (!logged)
        return CheckVerdict::go();
    return c.askToStop(QStringLiteral("Foram Encontrados Erros no Relacionamento da Receita!\r\n"
                                      "Deseja Interromper a Exportação?"),
                       CheckContext::attentionTitle(), MessageIcon::Error, true);
}

CheckVerdict OpeningChecks::bankAccountTypes(const CheckContext &c)
{
    // Outside January the check goes on without calling VerificaContas::passes.
    if (!c.run.period.isJanuary() || VerificaContas::passes(c.lookup))
        return CheckVerdict::go();
    return c.stopBox(
        QStringLiteral("Foi Encontrado Diferenças entre os Tipos de Contas Bancárias na Execução "
                       "com o Diário!\r\n\r\nAcesse nesse módulo em \"Utilitários SAGRES\"\r\n"
                       "\"Acertar Tipos de Contas Bancárias na Apertura do Diário\"\r\n\r\npara "
                       "ver mais detalhes!"),
        CheckContext::attentionTitle(), MessageIcon::Information);
}

CheckVerdict OpeningChecks::carriedOverUnits(const CheckContext &c)
{
    // Same January-only rule, with VerificaRP::passes doing the comparison.
    if (!c.run.period.isJanuary() || VerificaRP::passes(c.lookup))
        return CheckVerdict::go();
    return c.stopBox(
        QStringLiteral("Foi Encontrado Diferença entre Unidades Orçamentárias de RP na Execução "
                       "com o Diário!\r\n\r\nAcesse nesse módulo em \"Utilitários SAGRES\"\r\n"
                       "\"Acertar Unidades Orçamentárias dos Restos na Apertura do Diário\"\r\n"
                       "\r\npara ver mais detalhes!"),
        CheckContext::attentionTitle(), MessageIcon::Information);
}

} // namespace zolt::sagres
