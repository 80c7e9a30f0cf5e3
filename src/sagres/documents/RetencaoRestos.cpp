/*
 * Writes the month's withholdings on payments of carried-over payables as RetencaoRP elements.
 * query picks one of two statements by the run's year. From 2015 it groups receipts per
 * liquidation parcel and kind; up to 2014 it groups per commitment and fills the document and kind
 * with correlated subqueries. Both keep only allocations whose BALCO starts with 3211, take the
 * unit from CODLO_ANT and return UNIDADE, NEMPG, NUMSUB, DATAE, TIPO and VAREC. write therefore
 * reads the same columns for either year and only renames the number and document tags.
 */
#include "sagres/documents/RetencaoRestos.h"

#include "sagres/DocumentWriter.h"
#include "sagres/RunContext.h"
#include "sagres/documents/CommitmentRules.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/Retencao.h"
#include "util/DocumentValues.h"

namespace zolt::sagres {

namespace {

// From 2015: per liquidation parcel and kind of tax.
QString from2015(const RunContext &run)
{
    // The kind is grouped per receipt's revenue allocation, so a parcel with service-tax and
    // income-tax withholdings gives two rows.
    const QString kind = Retencao::withholdingKindSql(QStringLiteral("D.CODRE"));
    return QStringLiteral("SELECT DISTINCT B.CODLO_ANT AS UNIDADE, B.NEMPG, O.NUMSUB, B.DATAE,"
                          " %1 AS TIPO, SUM(A.VAREC) AS VAREC"
                          " FROM RECEIT A"
                          " JOIN DESPES B ON B.PKEMP = A.PKEMP"
                          " JOIN DESDIS C ON C.FICHA = B.FICHA"
                          " JOIN RECDIS D ON D.FICHA = A.FICHA"
                          " JOIN SUBORD O ON O.PKEMP = A.PKEMP AND O.NUMSUB = A.NUMSUB"
                          " WHERE A.DTLAN BETWEEN %2 AND %3 %4 AND C.BALCO LIKE '3211%'"
                          " GROUP BY B.CODLO_ANT, B.NEMPG, O.NUMSUB, B.DATAE, %1")
        .arg(kind, run.period.sqlFrom(), run.period.sqlTo(),
             run.entities.conditionFor(QStringLiteral("C.EMPRESA")));
}

// Up to 2014: per commitment. The document is the discount line of the payment's
// apportionment in the month, and the kind that of the commitment's first withholding; both
// are looked up within the statement, in key and date order, so that the first is always the
// same one.
QString upTo2014(const RunContext &run)
{
    // Here F is the allocation of the first receipt the subquery finds, so each commitment gets
    // one kind; if no row is found, COALESCE gives '5'.
    const QString kind = Retencao::withholdingKindSql(QStringLiteral("F.CODRE"));
    // The outer select adds the looked-up NUMSUB and TIPO to each grouped commitment row X. The
    // BALCO test in the inner WHERE drops any row whose DESDIS allocation was not found, despite
    // the left join.
    return QStringLiteral(
               "SELECT X.*,"
               " (SELECT FIRST 1 R.ID FROM RATEIO_PAGAMENTO R WHERE R.PKEMP = X.PKEMP"
               "  AND R.DTLAN BETWEEN %2 AND %3 AND R.CHEQN = 'DESCONTO' ORDER BY R.ID) AS NUMSUB,"
               " COALESCE((SELECT FIRST 1 %1 FROM RECEIT E LEFT JOIN RECDIS F ON F.FICHA = E.FICHA"
               "  WHERE E.PKEMP = X.PKEMP ORDER BY E.DTLAN, E.NUMSUB, E.FICHA), '5') AS TIPO"
               " FROM (SELECT DISTINCT B.CODLO_ANT AS UNIDADE, B.NEMPG, A.PKEMP, B.DATAE,"
               "  SUM(A.VAREC) AS VAREC"
               "  FROM RECEIT A"
               "  JOIN DESPES B ON B.PKEMP = A.PKEMP"
               "  LEFT JOIN DESDIS C ON C.FICHA = B.FICHA"
               "  LEFT JOIN RECDIS D ON D.FICHA = A.FICHA"
               "  WHERE A.DTLAN BETWEEN %2 AND %3 %4 AND C.BALCO LIKE '3211%'"
               "  GROUP BY B.CODLO_ANT, B.NEMPG, A.PKEMP, B.DATAE) X")
        .arg(kind, run.period.sqlFrom(), run.period.sqlTo(),
             run.entities.conditionFor(QStringLiteral("C.EMPRESA")));
}

} // namespace

std::optional<LayoutQuery> RetencaoRestos::query(const RunContext &run) const
{
    // The year alone picks the statement, and no values are bound.
    return LayoutQuery{run.yearNumber() >= 2015 ? from2015(run) : upTo2014(run), {}};
}

void RetencaoRestos::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    using fields::text;
    using util::CODIGO_XML;
    // The same year test as in query, so the tags always match the statement that produced the
    // record.
    const bool from2015 = run.yearNumber() >= 2015;
    doc.beginElement(QStringLiteral("RetencaoRP"));
    doc.textElement(QStringLiteral("codigoUnidOrcamentaria"), CODIGO_XML(text(r, "UNIDADE"), 6));
    // The issue year comes from the commitment's DATAE: a commitment dated 10 May 2013 sends
    // "2013".
    doc.textElement(QStringLiteral("anoEmisRp"),
                    fields::date(r, "DATAE").toString(QStringLiteral("yyyy")));
    doc.textElement(from2015 ? QStringLiteral("numeroRp") : QStringLiteral("numeroEmpenho"),
                    CODIGO_XML(util::FORMATA_EMPENHO(text(r, "NEMPG"), run.TipoNEMPG), 7));
    // From 2015 NUMSUB is the liquidation parcel; before that it is the ID of the month's first
    // DESCONTO apportionment line.
    doc.textElement(from2015 ? QStringLiteral("numeroDocuLiquidacao")
                             : QStringLiteral("naDocumento"),
                    CODIGO_XML(text(r, "NUMSUB"), 6));
    doc.textElement(QStringLiteral("tipoRetencao"), text(r, "TIPO").trimmed());
    doc.textElement(QStringLiteral("valorRetencao"), CommitmentRules::money(text(r, "VAREC")));
    doc.endElement();
}

} // namespace zolt::sagres
