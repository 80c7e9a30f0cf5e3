/*
 * Checks the court journal table CONDIA_TCE against the run period. complete compares the latest
 * entry date with the period's month. closed needs a year-end entry for December and the closing
 * months. routineEntries stops when a routine entry of the period has no SEQ_SAGRES. covers and
 * entryTypeCondition hold the logic that needs no database.
 */
#include "sagres/checks/JournalChecks.h"

#include "sagres/RunContext.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"

namespace zolt::sagres {

using shell::MessageIcon;

// With the last entry in November, a period month of 12 fails (11 < 12), and so does 13, which is
// capped to 12. Any December entry covers every month from 1 to 14. The year is never compared.
bool JournalChecks::covers(const QDate &lastEntry, int periodMonth)
{
    if (!lastEntry.isValid())
        return false;
    return lastEntry.month() >= std::min(periodMonth, 12);
}

// Month 13 keeps IE 32 and 33, month 14 keeps IE 34, and every other month keeps IE below 32.
QString JournalChecks::entryTypeCondition(int month)
{
    if (month == 13)
        return QStringLiteral(" AND (A.IE IN(32,33)) ");
    if (month == 14)
        return QStringLiteral(" AND (A.IE = 34) ");
    return QStringLiteral(" AND (A.IE < 32) ");
}

CheckVerdict JournalChecks::complete(const CheckContext &c)
{
    // MAX over an empty table is NULL, which gives an invalid QDate, so covers fails and the run
    // stops.
    const QDate last =
        c.lookup.scalar(QStringLiteral("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA_TCE")).toDate();
    if (covers(last, c.run.period.month()))
        return CheckVerdict::go();
    return c.stopBox(
        QStringLiteral("A data final informada para geração dos arquivos é maior que a ultima "
                       "data encontrada nos\rlançamentos do Diário [ZOLT], esses arquivos só "
                       "poderão ser gerados no período informado após\refetuar os lançamentos "
                       "de rotina para o mesmo período!"),
        CheckContext::attentionTitle(), MessageIcon::Warning);
}

// December and the closing months are sent only after the journal's year-end entries.
CheckVerdict JournalChecks::closed(const CheckContext &c)
{
    // Only months 12, 13 and 14 reach the query.
    if (c.run.period.month() < 12)
        return CheckVerdict::go();
    // Any row with IE 33 or 34 dated '31.12.' of the run's year is enough; FIRST 1 only tests that
    // one exists.
    const QVariant found = c.lookup.scalar(
        QStringLiteral(
            "SELECT FIRST 1 IE FROM CONDIA_TCE WHERE IE IN (33,34) AND DATAE = '31.12.") +
        QString::number(c.run.yearNumber()) + QStringLiteral("'"));
    if (!found.isNull())
        return CheckVerdict::go();
    return c.stopBox(QStringLiteral("Efetue a Finalização do Diário antes de efetuar o envio do "
                                    "mês de dezembro!"),
                     CheckContext::attentionTitle(), MessageIcon::Information);
}

// Entries without identification are few: they are found by that key, not by the period's
// dates (hence "+ 0").
CheckVerdict JournalChecks::routineEntries(const CheckContext &c)
{
    // FIRST 1 because only existence matters. The entity condition from c.run.entities and the
    // month's entry-type condition narrow the search to this run.
    const QString sql =
        QStringLiteral("SELECT FIRST 1 A.SEQ_SAGRES, A.DATAE, CASE WHEN A.IE < 4 THEN '1' WHEN "
                       "A.IE >= 4 AND A.IE < 32 THEN '2' WHEN A.IE >= 32 THEN '3' ELSE '0' END "
                       "AS TIPO, E.CODLO_TCE FROM CONDIA_TCE A INNER JOIN CONPLA_TCE P ON "
                       "P.BALCO = A.BALCO INNER JOIN TABEMPRESA E ON E.EMPRESA = A.UG WHERE "
                       "A.DATAE + 0 BETWEEN ") +
        c.run.period.sqlFrom() + QStringLiteral(" AND ") + c.run.period.sqlTo() +
        QStringLiteral(" AND A.BALCO IS NOT NULL AND A.SEQ_SAGRES IS NULL") +
        c.run.entities.conditionFor(QStringLiteral("E.EMPRESA")) +
        entryTypeCondition(c.run.period.month());
    // No unidentified entry means the journal passes.
    if (c.lookup.rows(sql).isEmpty())
        return CheckVerdict::go();
    return c.stopBox(QStringLiteral("Existem Lançamentos de Rotina sem Identificação para o "
                                    "SAGRES, para Corrigir...\r\nEfetue Novamente os Lançamentos "
                                    "de Rotina no Módulo Diário/Razão para o Perído!\r\n\r\nSe o "
                                    "Problema Persistir Entre em Contato com o Suporte"),
                     CheckContext::attentionTitle(), MessageIcon::Warning);
}

} // namespace zolt::sagres
