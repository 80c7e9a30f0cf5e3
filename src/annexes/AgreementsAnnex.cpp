/*
 * Builds annex XV, the agreements in force at the month's end. query() reads each agreement with
 * its grantor's name, total value, counterpart and the receipts up to that day. builder() turns
 * each row into one six-cell line and sums three fields. totals() prints those sums, picked out by
 * the Sum indexes, under a label spanning the text columns.
 */
#include "annexes/AgreementsAnnex.h"

#include "annexes/AnnexLines.h"

namespace zolt::annexes {

using report::SectionBuilder;
using report::TableColumn;
using report::TableLine;

namespace {
// Indexes of the summed fields in the order builder() lists them: VALOR, VALORCONTRAPARTIDA,
// RECEBIDO. Reordering either list misplaces the totals.
enum Sum { Value, Counterpart, Received };
}

QList<TableColumn> AgreementsAnnex::columns() const
{
    // Six columns for the six headings and the six cells of each line: three text, three money.
    return {TableColumn{1.3, Qt::AlignLeft},  TableColumn{3, Qt::AlignLeft},
            TableColumn{5, Qt::AlignLeft},    TableColumn{1.5, Qt::AlignRight},
            TableColumn{1.5, Qt::AlignRight}, TableColumn{1.5, Qt::AlignRight}};
}

QList<TableLine> AgreementsAnnex::headings() const
{
    return {lines::headings({QStringLiteral("Nº do\nConvênio"), QStringLiteral("Concedente"),
                             QStringLiteral("Objeto"), QStringLiteral("Valor Total R$"),
                             QStringLiteral("Valor\nContrapartida"),
                             QStringLiteral("Valor Recebido\nno Exercício")})};
}

AnnexQuery AgreementsAnnex::query(const AnnexSelection &selection) const
{
    // Receipts and agreements are both bounded by the month's end, so a past month shows what
    // was known then and not the money of later months.
    AnnexQuery query;
    // An agreement is listed if it has no date or is dated by the month's end, and has no
    // cancellation date or one after it.
    query.sql = QStringLiteral(
        "SELECT C.CONVENIO, C.ANO, C.DATA, C.CODIF_CONC, F.NOME, C.ESPECIF, "
        "COALESCE(C.VALOR, 0) AS VALOR, COALESCE(C.VALORCONTRAPARTIDA, 0) AS VALORCONTRAPARTIDA, "
        "COALESCE((SELECT SUM(A.VALOR) FROM CADCONVADITAMENTO A WHERE A.CONVENIO = C.CONVENIO), "
        "0) AS ADITAMENTO, "
        "COALESCE((SELECT SUM(R.VAREC) FROM RECEIT R WHERE R.CONVENIO = C.CONVENIO "
        "AND R.DTLAN <= ?), 0) AS RECEBIDO, C.VINGRUPO, C.VINCODIGO "
        "FROM CADCONV C LEFT JOIN DESFOR F ON F.CODIF = C.CODIF_CONC "
        "WHERE C.CONVENIO IS NOT NULL AND (C.DATA_ANU IS NULL OR C.DATA_ANU > ?) "
        "AND (C.DATA IS NULL OR C.DATA <= ?)");
    const QDate end = selection.period.DtFim();
    // The same end date for the three placeholders, in text order: the receipts' limit, the
    // cancellation, the agreement's date.
    query.values = {end, end, end};
    // The entity is appended after the date values, so its value is bound last, matching its place
    // in the text.
    if (!selection.consolidated()) {
        query.sql += QStringLiteral(" AND C.EMPRESA = ?");
        query.values << selection.entity();
    }
    query.sql += QStringLiteral(" ORDER BY C.DATA, C.CONVENIO");
    return query;
}

SectionBuilder AgreementsAnnex::builder(const AnnexSelection &) const
{
    SectionBuilder builder(
        {QStringLiteral("VALOR"), QStringLiteral("VALORCONTRAPARTIDA"), QStringLiteral("RECEBIDO")},
        [](const Row &r) {
            TableLine line;
            report::TableCell object = lines::cell(r.value(QStringLiteral("ESPECIF")).toString());
            // Only the object cell wraps; its description runs longer than the other cells.
            object.wrap = true;
            line.cells = {lines::cell(r.value(QStringLiteral("CONVENIO")).toString()),
                          lines::cell(r.value(QStringLiteral("NOME")).toString()),
                          object,
                          lines::money(r.value(QStringLiteral("VALOR")), true),
                          lines::money(r.value(QStringLiteral("VALORCONTRAPARTIDA")), true),
                          lines::money(r.value(QStringLiteral("RECEBIDO")), true)};
            // A rule under each agreement separates its possibly wrapped lines from the next.
            line.ruleBelow = true;
            return line;
        });
    return builder;
}

QList<TableLine> AgreementsAnnex::totals(const SectionBuilder::Group &grand) const
{
    TableLine total;
    // The label spans the three text columns, so the three sums fall under the money columns.
    total.cells = {lines::bold(QStringLiteral("Total Geral"), 3), lines::money(grand.sum(Value)),
                   lines::money(grand.sum(Counterpart)), lines::money(grand.sum(Received))};
    return {total};
}

} // namespace zolt::annexes
