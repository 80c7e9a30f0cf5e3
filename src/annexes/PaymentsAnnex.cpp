/*
 * Lists a month's payments from the split table RATEIO_PAGAMENTO, summed per commitment, payment
 * date, account and document. The budget and extra-budget boxes are read twice: query() uses them
 * for the EXTRA filter, and typeLabel() uses them for the header line that complete() adds before
 * handing over to ListAnnex::complete(). notice() runs its own separate lookup and only returns a
 * text; it changes neither the query nor the rows.
 */
#include "annexes/PaymentsAnnex.h"

#include "annexes/AnnexConditions.h"
#include "data/SqlGateway.h"

namespace zolt::annexes {

QList<AnnexField> PaymentsAnnex::fields() const
{
    using F = AnnexField;
    return {{QStringLiteral("Nº do\nEmpenho"), QStringLiteral("NEMPG"), 1.1},
            {QStringLiteral("Data do\nEmpenho"), QStringLiteral("DATAE"), 1.2, F::Date},
            {QStringLiteral("Valor Pago"), QStringLiteral("VAPAG"), 1.5, F::Money, true},
            {QStringLiteral("Descontos"), QStringLiteral("DESCO"), 1.4, F::Money, true},
            {QStringLiteral("Data do\nPagamento"), QStringLiteral("DTPAG"), 1.4, F::Date},
            {QStringLiteral("Conta\nPagadora"), QStringLiteral("CONTA"), 1.3},
            {QStringLiteral("Nº do\nDocumento"), QStringLiteral("NROCHEQUE"), 1.5},
            {QStringLiteral("Credor"), QStringLiteral("NOME"), 3.6}};
}

QString PaymentsAnnex::typeLabel(const AnnexSelection &selection)
{
    // Both boxes ticked means no restriction, so the label is empty and complete() adds no type
    // line.
    if (selection.budget && selection.extraBudget)
        return QString();
    if (selection.budget)
        return QStringLiteral("ORÇAMENTÁRIA");
    if (selection.extraBudget)
        return QStringLiteral("EXTRA ORÇAMENTÁRIA");
    return QStringLiteral("Orçamentário");
}

AnnexQuery PaymentsAnnex::query(const AnnexSelection &selection) const
{
    AnnexQuery query;
    // DESCO is 0 for any group whose document number, compared upper-cased, starts with DESCON;
    // every other group sums RP.DESCO.
    query.sql = QStringLiteral(
        "SELECT DP.NEMPG, DP.DATAE, RP.DTLAN AS DTPAG, RP.CONTA, RP.CHEQN AS NROCHEQUE, DP.PROC, "
        "DF.NOME, SUM(RP.VALOR) AS VAPAG, "
        "IIF(UPPER(RP.CHEQN) STARTING WITH 'DESCON', 0, SUM(RP.DESCO)) AS DESCO "
        "FROM RATEIO_PAGAMENTO RP INNER JOIN DESPES DP ON DP.PKEMP = RP.PKEMP "
        "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA INNER JOIN DESFOR DF ON DF.CODIF = DP.CODIF "
        "WHERE DD.FICHA IS NOT NULL");
    // Payments are picked by their posting date RP.DTLAN, from the first to the last day of the
    // selected month.
    conditions::between(query, QStringLiteral("RP.DTLAN"), selection.period.monthStart(),
                        selection.period.DtFim());
    conditions::link(query, selection, QStringLiteral("DP.VINGRUPO"),
                     QStringLiteral("DP.VINCODIGO"));
    // The EXTRA filter applies only when exactly one box is ticked; with both or neither, every
    // allocation passes.
    if (selection.budget != selection.extraBudget)
        query.sql += selection.budget ? QStringLiteral(" AND DD.EXTRA = 'N'")
                                      : QStringLiteral(" AND DD.EXTRA = 'S'");
    conditions::entity(query, selection, QStringLiteral("DD.EMPRESA"));
    // Every selected column outside SUM and IIF is listed in the GROUP BY, as SQL requires; a
    // column added to the SELECT must be added here too.
    query.sql += QStringLiteral(" GROUP BY DP.NEMPG, DP.DATAE, RP.DTLAN, RP.CONTA, RP.CHEQN, "
                                "DP.PROC, DF.NOME ORDER BY DP.NEMPG, RP.DTLAN, RP.CHEQN");
    return query;
}

void PaymentsAnnex::complete(report::TableReport &report, const AnnexSelection &selection,
                             const AnnexFrame &frame) const
{
    // The type line is appended before the base class completes the report.
    const QString type = typeLabel(selection);
    if (!type.isEmpty())
        report.header.linesAfterTitle.append(type);
    ListAnnex::complete(report, selection, frame);
}

QString PaymentsAnnex::warningText()
{
    // The \r separates the two sentences of the message.
    return QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\r"
                          "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de "
                          "pagamento\" - \"6-Efetuar Rateio dos cheques p/ empenhos\"!");
}

QString PaymentsAnnex::notice(const QSqlDatabase &db, const AnnexSelection &selection) const
{
    // FIRST 1 stops at the first DESSUB payment dated within the month that has no
    // RATEIO_PAGAMENTO row with the same PKEMP and NUMSUB; a null scalar means there is none.
    const QVariant found = data::SqlGateway::scalar(
        db, QStringLiteral("procurar pagamentos sem rateio"),
        QStringLiteral("SELECT FIRST 1 DS.PKEMP FROM DESSUB DS INNER JOIN DESPES DP ON DP.PKEMP = "
                       "DS.PKEMP WHERE DS.DTPAG BETWEEN ? AND ? AND NOT EXISTS (SELECT 1 FROM "
                       "RATEIO_PAGAMENTO RP WHERE RP.PKEMP = DS.PKEMP AND RP.NUMSUB = DS.NUMSUB)"),
        {selection.period.monthStart(), selection.period.DtFim()});
    return found.isNull() ? QString() : warningText();
}

} // namespace zolt::annexes
