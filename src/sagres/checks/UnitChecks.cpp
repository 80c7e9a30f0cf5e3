/*
 * Checks budget units before documents are generated. januaryDuplicates and duplicates both hand
 * the work to DuplicatedUnits, which speaks to the user itself. The first adds a question, and
 * only in January. The second stops silently in any month where duplicates exist. carriedOverUnits
 * shows a report of carried-over commitments whose previous unit code is missing from this year's
 * unit table, and it always lets the run go on.
 */
#include "sagres/checks/UnitChecks.h"

#include "sagres/RunContext.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"
#include "sagres/checks/CheckReport.h"
#include "sagres/checks/DuplicatedUnits.h"

namespace zolt::sagres {

using report::ReportCell;
using report::ReportColumn;
using report::ReportLine;
using report::ReportRow;
using shell::MessageIcon;

CheckVerdict UnitChecks::januaryDuplicates(const CheckContext &c)
{
    // Outside January no question is asked, but check 12 still stops on duplicates in every month.
    if (!c.run.period.isJanuary())
        return CheckVerdict::go();
    if (!DuplicatedUnits(c).UNIDADE_ORCAMENTARIA_DUPLICADA())
        return CheckVerdict::go();
    // Whether the run stops here depends on the user's answer to this question.
    return c.askToStop(QStringLiteral("Foi Encontrado Problemas com as Unidades Orçamentárias!, "
                                      "Deseja Interromper a Exportação?"),
                       CheckContext::attentionTitle(), MessageIcon::Question, true);
}

// The payables outstanding at the opening of the working year: a fixed past date would leave
// out every commitment carried over since then.
CheckVerdict UnitChecks::carriedOverUnits(const CheckContext &c)
{
    // The date is built from the run's year: year 2024 gives CALCULA_APAGAR('01.01.2024'). Only
    // rows whose CODLO_ANT is set and absent from TABUNIDADE come back, ordered by entity and then
    // commitment key.
    const QList<QVariantMap> rows = c.lookup.rows(
        QStringLiteral("SELECT D.EMPRESA, P.NEMPG AS CHAVE, P.CODLO_ANT AS VALOR FROM "
                       "CALCULA_APAGAR('01.01.") +
        QString::number(c.run.yearNumber()) +
        QStringLiteral("') A INNER JOIN DESDIS D ON D.FICHA = A.FICHA INNER JOIN DESPES P ON "
                       "P.PKEMP = A.PKEMP WHERE P.CODLO_ANT IS NOT NULL AND NOT EXISTS (SELECT 1 "
                       "FROM TABUNIDADE T WHERE T.CODLO = P.CODLO_ANT) ORDER BY 1, 2"));
    if (rows.isEmpty())
        return CheckVerdict::go();
    report::ReportDocument doc = c.reportFrame(QStringLiteral("RELAÇÃO DE PROBLEMAS ENCONTRADOS"));
    doc.columns = {ReportColumn{QString(), 1}, ReportColumn{QString(), 1},
                   ReportColumn{QString(), 1}};
    doc.ruleBetweenRows = true;
    // Each problem becomes one row of three lines. The first line puts type, key and value side by
    // side. The error and the solution follow, each passed 3, the number of report columns.
    for (const QVariantMap &r : rows) {
        ReportRow row;
        row.lines.append(
            ReportLine{{CheckReport::labelled(QStringLiteral("TIPO: "), QStringLiteral("EMPENHO")),
                        CheckReport::labelled(QStringLiteral("CHAVE: "), r.value("CHAVE")),
                        CheckReport::labelled(QStringLiteral("VALOR: "), r.value("VALOR"))}});
        row.lines.append(ReportLine{
            {CheckReport::labelled(QStringLiteral("ERRO: "),
                                   QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA INEXISTENTE NO "
                                                  "EXERCÍCIO ATUAL"),
                                   3, true)}});
        row.lines.append(ReportLine{
            {CheckReport::labelled(QStringLiteral("SOLUÇÃO: "),
                                   QStringLiteral("ALTERE O EMPENHO DE RESTOS A PAGAR INFORMANDO "
                                                  "UMA UNIDADE EXISTENTE"),
                                   3, true)}});
        doc.rows.append(row);
    }
    c.showReport(doc);
    // The report is only shown; this check never stops the run, whatever it found.
    return CheckVerdict::go();
}

// The routine has shown its message and reports; nothing more is said.
CheckVerdict UnitChecks::duplicates(const CheckContext &c)
{
    return DuplicatedUnits(c).UNIDADE_ORCAMENTARIA_DUPLICADA() ? CheckVerdict::stop()
                                                               : CheckVerdict::go();
}

} // namespace zolt::sagres
