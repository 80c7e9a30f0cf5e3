/*
 * Builds the month's bank reconciliation rows and turns each into an item in the form it is sent
 * and stored. reference and closingDate convert between a month's "MM.yyyy" text and that month's
 * last day. query takes that day and emits SQL over CONCILIA joined to DESCON, folding cash
 * accounts to zero bank codes. fromRecord then fits each row's fields to their widths, passing any
 * cut text to an optional CutValues.
 */
#include "sagres/documents/ConciliacaoItem.h"

#include "sagres/RunContext.h"
#include "sagres/documents/CutValues.h"
#include "sagres/documents/RecordFields.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"
#include "util/NumberRoutines.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

QString ConciliacaoItem::reference(const QDate &date)
{
    return date.toString(QStringLiteral("MM.yyyy"));
}

// Prefixing "01." makes the first of the month, and adding daysInMonth minus one reaches the last
// day: a 30-day month adds 29. Text that does not parse gives a null QDate rather than a guessed
// day.
QDate ConciliacaoItem::closingDate(const QString &reference)
{
    const QDate first =
        QDate::fromString(QStringLiteral("01.") + reference, QStringLiteral("dd.MM.yyyy"));
    return first.isValid() ? first.addDays(first.daysInMonth() - 1) : QDate();
}

// The query maps GRUPO 0 to '1', 1 to '2', 2 to '5', 3 to '3' and 4 to '4'. The WHERE keeps only
// groups up to 4, so every row matches a branch. ORDER BY 11, 12, 13 are the three ORDEM columns,
// the raw account, date and group. Within one account and date, the higher group comes first.
LayoutQuery ConciliacaoItem::query(const RunContext &run, const QDate &closing)
{
    // The date is the run's own, never typed text.
    const QString date =
        QLatin1Char('\'') + closing.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
    // Accounts whose BALCO starts with 3111 are sent with zeroed bank, agency and account codes
    // and class '0', so each CASE repeats this condition.
    const QString cash = QStringLiteral("B.BALCO LIKE '3111%'");
    // The original account, date and group go along for the order: DISTINCT only orders by
    // what it selects.
    return LayoutQuery{
        QStringLiteral("SELECT DISTINCT") + QStringLiteral(" CASE WHEN ") + cash +
            QStringLiteral(" THEN '000' ELSE B.BANCO END AS BANCO, CASE WHEN ") + cash +
            QStringLiteral(" THEN '000000' ELSE B.AGENCIA END AS AGENCIA, CASE WHEN ") + cash +
            QStringLiteral(" THEN '000000000000' ELSE A.CONTA END AS CONTA, CASE WHEN ") + cash +
            QStringLiteral(" THEN '0' ELSE COALESCE(B.CLASSPI, 'X') END AS CLASSPI,"
                           " CASE A.GRUPO WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '5'"
                           " WHEN 3 THEN '3' WHEN 4 THEN '4' END AS GRUPO, A.NOME,"
                           " COALESCE(A.DTLAN, CAST(") +
            date +
            QStringLiteral(" AS DATE)) AS DTLAN, A.CHEQN,"
                           " COALESCE(A.CREDI, 0) + COALESCE(A.DEBIT, 0) AS VALOR, A.SALDO,"
                           " A.CONTA AS ORDEM_CONTA, A.DTLAN AS ORDEM_DATA,"
                           " A.GRUPO AS ORDEM_GRUPO"
                           " FROM CONCILIA(") +
            date +
            QStringLiteral(") A JOIN DESCON B ON B.CONTA = A.CONTA"
                           " WHERE A.GRUPO <= 4 AND B.DT_INSERIR <= ") +
            date + run.entities.conditionFor(QStringLiteral("B.EMPRESA")) +
            QStringLiteral(" ORDER BY 11, 12, 13 DESC"),
        {}};
}

ConciliacaoItem ConciliacaoItem::fromRecord(const QSqlRecord &r, const RunContext &run,
                                            const QDate &closing, CutValues *cut)
{
    using fields::text;
    // With no cut given, values are still fitted through a local CutValues whose record is dropped
    // on return.
    CutValues unused;
    CutValues &fit = cut ? *cut : unused;
    ConciliacaoItem item;
    item.BANCO = util::CODIGO_XML(text(r, "BANCO"), 3);
    item.AGENCIA = util::CODIGO_XML(util::AGENCIA_SEM_DIGITO(text(r, "AGENCIA")), 6);
    item.CONTA = util::CODIGO_XML(util::CONTA_COM_DIGITO(text(r, "CONTA")), 12);
    // The run's default account type is used only before 2015 and only for rows whose bank code is
    // "000". Every other row takes CLASSPI as the query gave it, 'X' when the account has none.
    if (run.yearNumber() >= 2015 || item.BANCO != QLatin1String("000"))
        item.TIPOCONTA = text(r, "CLASSPI");
    else
        item.TIPOCONTA = run.defaultBankAccountType;
    item.TIPOCONCILIA = text(r, "GRUPO");
    item.DESCRICAO = fit.fit(util::LIMPA_TEXTO(text(r, "NOME")), 80, QStringLiteral("DESCRIÇÃO"));
    // The SQL already replaces a null DTLAN with the closing date. An invalid date read here also
    // falls back to closing.
    const QDate fact = fields::date(r, "DTLAN");
    // A balance (kind 1) is the state at the end of the month.
    item.DATAFATO =
        util::DATA_VALIDA(fact) && item.TIPOCONCILIA != QLatin1String("1") ? fact : closing;
    // The stored column holds ten characters.
    item.CHEQUE = fit.fitRight(util::CODIGO_XML(util::SO_NUMEROS(text(r, "CHEQN")), 6), 10,
                               QStringLiteral("CHEQUE"));
    // VALOR is credit plus debit from the query, read through its text and rounded to two
    // decimals.
    item.VALOR = util::ARREDONDA(2, r.value(QStringLiteral("VALOR")).toString().toDouble());
    return item;
}

} // namespace zolt::sagres
