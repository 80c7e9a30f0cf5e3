/*
 * Defines Annex VIII. query reads the commitments dated in the month whose type is OR, ES or GL,
 * or whose PKEMPA points to a commitment of those types. prepare then reads the month's payments,
 * summed per PKEMP in one grouped query, and writes the paid and left-to-pay amounts into each
 * row. question offers to hide cancellations, and the answer goes to hideCancellations, which
 * query turns into VADEM > 0.
 */
#include "annexes/CommitmentsAnnex.h"

#include "annexes/AnnexConditions.h"
#include "annexes/AnnexReportBuilder.h"

#include <QHash>

namespace zolt::annexes {

using report::Decimal;

// The answer is stored in AnnexSelection::hideCancellations, which query reads.
std::optional<AnnexQuestion> CommitmentsAnnex::question() const
{
    return AnnexQuestion{QStringLiteral("Deseja ocultar os Empenhos de Cancelamento (-) ?"),
                         QStringLiteral("Aviso"), &AnnexSelection::hideCancellations,
                         QStringLiteral("hide-cancellations"),
                         QStringLiteral("anexo VIII: oculta os empenhos de cancelamento (-)")};
}

QList<AnnexField> CommitmentsAnnex::fields() const
{
    using F = AnnexField;
    // VAPAG and APAGAR are not selected; prepare fills them in. PKEMP is selected only as the key
    // for matching payments.
    return {{QStringLiteral("Nº do\nEmpenho"), QStringLiteral("NEMPG"), 1.1},
            {QStringLiteral("Data do\nEmpenho"), QStringLiteral("DATAE"), 1.2, F::Date},
            {QStringLiteral("Unid. Orç."), QStringLiteral("UND"), 1.1},
            {QStringLiteral("Função"), QStringLiteral("FUNCAO"), 0.8},
            {QStringLiteral("Proj./Ativ."), QStringLiteral("PROJATIV"), 1.1},
            {QStringLiteral("Elem. de\nDespesa"), QStringLiteral("CATEC"), 1.3},
            {QStringLiteral("Valor\nEmpenhado"), QStringLiteral("VADEM"), 1.5, F::Money, true},
            {QStringLiteral("Valor Pago"), QStringLiteral("VAPAG"), 1.5, F::Money, true},
            {QStringLiteral("Valor a Pagar"), QStringLiteral("APAGAR"), 1.5, F::Money, true},
            {QStringLiteral("Nome do Credor"), QStringLiteral("NOME"), 5}};
}

AnnexQuery CommitmentsAnnex::query(const AnnexSelection &selection) const
{
    // The month is taken within the working year: carried-over payables are rows of earlier
    // years, and one dated in the same month of its own year is not a commitment issued now.
    AnnexQuery query;
    query.sql = QStringLiteral(
        "SELECT E.PKEMP, E.NEMPG, E.DATAE, D.PODER || '.' || D.ORGAO || '.' || D.UNIDADE AS UND, "
        "D.FUNCAO, D.PROJATIV, E.CATEC, E.VADEM, F.NOME "
        "FROM DESPES E LEFT JOIN DESFOR F ON F.CODIF = E.CODIF "
        "INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
        "WHERE (E.TPEM IN ('OR', 'ES', 'GL') OR E.PKEMPA IN (SELECT A.PKEMP FROM DESPES A "
        "WHERE A.TPEM IN ('OR', 'ES', 'GL')))");
    conditions::between(query, QStringLiteral("E.DATAE"), selection.period.monthStart(),
                        selection.period.DtFim());
    conditions::link(query, selection, QStringLiteral("E.VINGRUPO"), QStringLiteral("E.VINCODIGO"));
    conditions::entity(query, selection, QStringLiteral("D.EMPRESA"));
    // With the option on, zero and negative commitments are both left out.
    if (selection.hideCancellations)
        query.sql += QStringLiteral(" AND E.VADEM > 0");
    query.sql += QStringLiteral(" ORDER BY E.NEMPG");
    return query;
}

QList<Annex::Row> CommitmentsAnnex::prepare(const QSqlDatabase &db, const AnnexSelection &selection,
                                            QList<Row> rows) const
{
    AnnexQuery paid;
    // "1 = 1" lets between append its AND. Payments use the same month window as the commitments.
    paid.sql = QStringLiteral("SELECT P.PKEMP, SUM(P.VAPAG) AS VAPAG FROM VIEWVAPAG P WHERE 1 = 1");
    conditions::between(paid, QStringLiteral("P.DTPAG"), selection.period.monthStart(),
                        selection.period.DtFim());
    paid.sql += QStringLiteral(" GROUP BY P.PKEMP");
    QHash<qint64, Decimal> payments;
    // One grouped row per commitment key, stored in a hash for lookup below.
    for (const Row &row :
         AnnexReportBuilder::rowsOf(db, QStringLiteral("ler os pagamentos do mês"), paid))
        payments.insert(row.value(QStringLiteral("PKEMP")).toLongLong(),
                        Decimal::fromVariant(row.value(QStringLiteral("VAPAG"))));
    for (Row &row : rows) {
        const Decimal committed = Decimal::fromVariant(row.value(QStringLiteral("VADEM")));
        // A commitment with no payment in the month gets a default-constructed Decimal from
        // QHash::value.
        const Decimal payment = payments.value(row.value(QStringLiteral("PKEMP")).toLongLong());
        // Amounts are exact cents here, so the difference needs no rounding.
        const Decimal left = payment.units() > 0 ? committed - payment : committed;
        // Both amounts are stored as Decimal text.
        row.insert(QStringLiteral("VAPAG"), payment.toText());
        row.insert(QStringLiteral("APAGAR"), left.toText());
    }
    return rows;
}

} // namespace zolt::annexes
