/*
 * Builds annex XIII's listing: one row per receipt record (FICHA) and payer, with the sum received
 * in the selected period and the sum received up to the period's end. Only receipts whose
 * distribution falls under revenueCode() are counted. The three fields give a name column and two
 * money columns, and both money columns are totalled. The headings put one centred title over the
 * two amounts, above the field headings row.
 */
#include "annexes/ConsortiumAnnex.h"

#include "annexes/AnnexConditions.h"
#include "annexes/AnnexLines.h"

namespace zolt::annexes {

QList<AnnexField> ConsortiumAnnex::fields() const
{
    using F = AnnexField;
    return {{QStringLiteral("Nome do Município Participante"), QStringLiteral("NOME"), 6},
            {QStringLiteral("No mês"), QStringLiteral("MES"), 2, F::Money, true},
            {QStringLiteral("Acumulado"), QStringLiteral("ACUMULADO"), 2, F::Money, true}};
}

QList<report::TableLine> ConsortiumAnnex::headings() const
{
    report::TableLine top;
    // A blank cell over the name column, then one title spanning the two money columns.
    top.cells = {lines::bold(QString()), lines::bold(QStringLiteral("VALOR RECEBIDO - R$"), 2)};
    top.cells.last().alignment = Qt::AlignHCenter;
    // The base headings hold a single row of field headings, so first() is that row, placed under
    // the group title.
    return {top, ListAnnex::headings().first()};
}

AnnexQuery ConsortiumAnnex::query(const AnnexSelection &selection) const
{
    // A receipt is dated by its receipt date, or by its entry date when it has none, as the
    // revenue statements date it.
    const QDate start = selection.period.DtIni();
    const QDate end = selection.period.DtFim();
    AnnexQuery query;
    query.sql = QStringLiteral(
        "SELECT R.FICHA, F.CODIF, F.NOME, "
        "COALESCE(SUM(IIF(COALESCE(R.DTREC, R.DTLAN) BETWEEN ? AND ?, R.VAREC, 0)), 0) AS MES, "
        "COALESCE(SUM(IIF(COALESCE(R.DTREC, R.DTLAN) <= ?, R.VAREC, 0)), 0) AS ACUMULADO "
        "FROM DESFOR F INNER JOIN RECEIT R ON R.CODIF = F.CODIF "
        "INNER JOIN RECDIS D ON D.FICHA = R.FICHA WHERE D.CODRE LIKE ?");
    // The order of the values matches the placeholders: start and end for MES's BETWEEN, end for
    // ACUMULADO's upper bound, then the revenue pattern for LIKE. ACUMULADO has no lower date
    // bound in this statement.
    query.values = {start, end, end, revenueCode()};
    // Each condition appends to the WHERE, so its values follow the four above and come before the
    // HAVING's three.
    conditions::link(query, selection, QStringLiteral("D.VINGRUPO"), QStringLiteral("D.VINCODIGO"),
                     conditions::EmptyGroup::TakesAll);
    conditions::entity(query, selection, QStringLiteral("D.EMPRESA"));
    query.sql += QStringLiteral(
        " GROUP BY R.FICHA, F.CODIF, F.NOME "
        "HAVING SUM(IIF(COALESCE(R.DTREC, R.DTLAN) BETWEEN ? AND ?, R.VAREC, 0)) <> 0 "
        "OR SUM(IIF(COALESCE(R.DTREC, R.DTLAN) <= ?, R.VAREC, 0)) <> 0 ORDER BY F.NOME");
    // The HAVING repeats the two sums, so its values go last. Rows whose period sum and running
    // sum are both zero are dropped.
    query.values << start << end << end;
    return query;
}

} // namespace zolt::annexes
