/*
 * Runs two checks on the suite database through c.lookup. The first needs the structure version to
 * reach MinimumScript. The second needs at least one entity with a managing-unit code (CODAUDESP)
 * and at least one with a budget-unit code (CODLO_TCE). Each returns go() when it passes;
 * otherwise it returns the verdict of c.stopBox with the message to show.
 */
#include "sagres/checks/DatabaseChecks.h"

#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"

namespace zolt::sagres {

using shell::MessageIcon;

// A database without a version row is as old as can be.
CheckVerdict DatabaseChecks::structureVersion(const CheckContext &c)
{
    // A null result falls through to the stop, as does any number below MinimumScript: 7210 stops
    // and 7211 goes on.
    const QVariant version = c.lookup.scalar(QStringLiteral("SELECT VERSAO.NROSCRIPT from VERSAO"));
    if (!version.isNull() && version.toLongLong() >= MinimumScript)
        return CheckVerdict::go();
    return c.stopBox(QStringLiteral("O TABDEF está desatualizado, faça a Atualização Antes de "
                                    "Continuar!\rVersão mínima é a 7211!"),
                     CheckContext::attentionTitle(), MessageIcon::Warning);
}

// CODLO_TCE is a text column: it is compared as text, so that a code with letters cannot
// break the count.
CheckVerdict DatabaseChecks::relatedEntities(const CheckContext &c)
{
    // QVariant::toLongLong gives 0 for a null result, so a count that comes back empty also stops
    // here.
    const qint64 units =
        c.lookup
            .scalar(QStringLiteral("SELECT COUNT(*) AS QTD FROM TABEMPRESA WHERE (NOT "
                                   "TABEMPRESA.CODAUDESP IS NULL) AND (TABEMPRESA.CODAUDESP <> 0)"))
            .toLongLong();
    if (units == 0) {
        // Returning on the first failed count means the budget-unit query never runs while no
        // managing unit is related.
        return c.stopBox(
            QStringLiteral("Nenhuma Entidade foi Relacionada com os Códigos do SAGRES "
                           "\r\r\nPara Corrigir Acesse o Menu \"Relacionamentos\" item "
                           "\"Relacionamento das Entidades (UG./UO.)\""),
            CheckContext::attentionTitle(), MessageIcon::Information);
    }
    // A code counts only when it is not null, not blank after TRIM, and not the text '0'.
    const qint64 budgetUnits =
        c.lookup
            .scalar(QStringLiteral("SELECT COUNT(*) AS QTD FROM TABEMPRESA WHERE (NOT "
                                   "TABEMPRESA.CODLO_TCE IS NULL) AND (TRIM(TABEMPRESA.CODLO_TCE) "
                                   "<> '') AND (TABEMPRESA.CODLO_TCE <> '0')"))
            .toLongLong();
    if (budgetUnits == 0) {
        return c.stopBox(QStringLiteral("Nenhuma Entidade foi Relacionada com as Unidades "
                                        "Orçamentárias do ZOLT \r\r\nPara Corrigir Acesse o Menu "
                                        "\"Relacionamentos\" item \"Relacionamento das Entidades "
                                        "(UG./UO.)\""),
                         CheckContext::attentionTitle(), MessageIcon::Information);
    }
    // Reached only when both counts are above zero.
    return CheckVerdict::go();
}

} // namespace zolt::sagres
