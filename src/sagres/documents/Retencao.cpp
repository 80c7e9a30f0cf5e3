/*
 * Builds the month's withholding query and writes one Retencao element per record it returns.
 * query joins each receipt (RECEIT) to its commitment, the commitment's allocation, the receipt's
 * revenue allocation and its liquidation parcel and payment order. It sums VAREC per unit,
 * commitment, document number and kind. write reads those same column names and picks the document
 * tag by the same 2015 year test the query uses to pick the document column. withholdingKindSql is
 * static so that RetencaoRestos can build its kinds the same way.
 */
#include "sagres/documents/Retencao.h"

#include "sagres/DocumentWriter.h"
#include "sagres/RunContext.h"
#include "sagres/documents/CommitmentRules.h"
#include "sagres/documents/RecordFields.h"
#include "util/DocumentValues.h"

namespace zolt::sagres {

QString Retencao::withholdingKindSql(const QString &codre)
{
    // Only the first seven characters decide the kind: '1113.05.01' gives '1113.05', so '1'. A
    // null code compares as unknown in both tests and falls to '5'.
    const QString prefix = QStringLiteral("SUBSTRING(%1 FROM 1 FOR 7)").arg(codre);
    return QStringLiteral("CASE WHEN %1 = '1113.05' THEN '1' WHEN %1 = '1112.04' THEN '2'"
                          " ELSE '5' END")
        .arg(prefix);
}

std::optional<LayoutQuery> Retencao::query(const RunContext &run) const
{
    // From 2015 the court takes the liquidation (the parcel), before it the payment order.
    const QString document =
        run.yearNumber() >= 2015 ? QStringLiteral("O.NUMSUB") : QStringLiteral("P.ORDPGSEQ");
    // The kind comes from the revenue allocation of each withheld receipt, so one commitment can
    // give several rows, one per kind.
    const QString kind = withholdingKindSql(QStringLiteral("D.CODRE"));
    // The entity condition sits between the date test and the EXTRA test, so it must be empty or
    // start with its own connector; the GROUP BY repeats the document and kind expressions in
    // full.
    const QString sql =
        QStringLiteral("SELECT DISTINCT C.CODLO AS UNIDADE, B.NEMPG, %1 AS \"ORDPGSEQ\","
                       " %2 AS TIPO, SUM(A.VAREC) AS VAREC"
                       " FROM RECEIT A"
                       " JOIN DESPES B ON B.PKEMP = A.PKEMP"
                       " JOIN DESFOR E ON E.CODIF = B.CODIF"
                       " JOIN DESDIS C ON C.FICHA = B.FICHA"
                       " JOIN RECDIS D ON D.FICHA = A.FICHA"
                       " JOIN SUBORD O ON O.PKEMP = A.PKEMP AND O.NUMSUB = A.NUMSUB"
                       " JOIN ORDPAG P ON P.ORDPG = O.ORDPG"
                       " WHERE A.DTLAN BETWEEN %3 AND %4 %5 AND C.EXTRA = 'N'"
                       " GROUP BY C.CODLO, B.NEMPG, %1, %2")
            .arg(document, kind, run.period.sqlFrom(), run.period.sqlTo(),
                 run.entities.conditionFor(QStringLiteral("C.EMPRESA")));
    // No bound values: every parameter is already spliced into the text.
    return LayoutQuery{sql, {}};
}

void Retencao::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    using fields::text;
    using util::CODIGO_XML;
    // A record without a document number is sent as "1" instead of an empty code.
    QString number = text(r, "ORDPGSEQ").trimmed();
    if (number.isEmpty())
        number = QStringLiteral("1");
    doc.beginElement(QStringLiteral("Retencao"));
    doc.textElement(QStringLiteral("codigoUnidOrcamentaria"), CODIGO_XML(text(r, "UNIDADE"), 6));
    doc.textElement(QStringLiteral("numeroEmpenho"),
                    CODIGO_XML(util::FORMATA_EMPENHO(text(r, "NEMPG"), run.TipoNEMPG), 7));
    // This year test must match the one in query, or the tag names a number of the other kind.
    doc.textElement(run.yearNumber() >= 2015 ? QStringLiteral("numeroDocuLiquidacao")
                                             : QStringLiteral("numeroDocuPagamento"),
                    CODIGO_XML(number, 6));
    doc.textElement(QStringLiteral("tipoRetencao"), text(r, "TIPO").trimmed());
    doc.textElement(QStringLiteral("valorRetencao"), CommitmentRules::money(text(r, "VAREC")));
    doc.endElement();
}

} // namespace zolt::sagres
