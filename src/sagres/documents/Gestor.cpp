/*
 * Two manager layouts, both driven by the month conditions from terms::monthOf. Gestor returns
 * distinct rows of CPF, date and type, where a term that starts and ends in the month yields only
 * its start. Gestor2015 returns one row for each start and one for each end, each carrying the
 * term's start as the act date, and writes them through the terms helpers.
 */
#include "sagres/documents/Gestor.h"

#include "sagres/DocumentWriter.h"
#include "sagres/RunContext.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/TermElements.h"
#include "sagres/documents/TermQueries.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"

namespace zolt::sagres {

std::optional<LayoutQuery> Gestor::query(const RunContext &run) const
{
    const QString starts = terms::monthOf(QStringLiteral("G.DTINI"), run);
    const QString ends = terms::monthOf(QStringLiteral("G.DTFIM"), run);
    // The CASE picks the start first: with both DTINI and DTFIM in the month, DATA is DTINI and
    // TIPO is '1'. DISTINCT then folds repeated CPF and date pairs.
    return LayoutQuery{
        QStringLiteral("SELECT DISTINCT A.CPF, CASE WHEN %1 THEN G.DTINI WHEN %2 THEN G.DTFIM"
                       " END AS DATA, CASE WHEN %1 THEN '1' WHEN %2 THEN '2' ELSE '1' END"
                       " AS TIPO FROM TCEPI_GESTOR G"
                       " JOIN TCEPI_AGENTEPOLITICO A ON G.CODIGO_AG = A.CODIGO"
                       " WHERE %1 OR %2")
            .arg(starts, ends),
        {}};
}

void Gestor::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &)
{
    using fields::text;
    doc.beginElement(QStringLiteral("Gestor"));
    // The CPF goes through CODIGO_XML with width 11.
    doc.textElement(QStringLiteral("cpfGestor"), util::CODIGO_XML(text(r, "CPF"), 11));
    doc.textElement(QStringLiteral("dataInicOuFimVigencia"),
                    util::FORMATA_DATA(fields::date(r, "DATA")));
    doc.textElement(QStringLiteral("tipoDataVigencia"), text(r, "TIPO"));
    doc.endElement();
}

std::optional<LayoutQuery> Gestor2015::query(const RunContext &run) const
{
    // Builds one branch: the named date column is both selected as DATA and tested against the
    // month, and TIPO is the literal kind.
    auto part = [&](const char *date, const char *kind) {
        const QString column = QStringLiteral("G.") + QLatin1String(date);
        return QStringLiteral("SELECT A.CPF, G.UNIDADE, G.DTINI AS DATA_ATO, ") + column +
               QStringLiteral(" AS DATA, '") + QLatin1String(kind) +
               QStringLiteral("' AS TIPO FROM TCEPI_GESTOR G"
                              " JOIN TCEPI_AGENTEPOLITICO A ON G.CODIGO_AG = A.CODIGO WHERE ") +
               terms::monthOf(column, run);
    };
    // UNION ALL keeps a term that starts and ends in the month as two rows. ORDER BY 2, 4 sorts by
    // unit, then by date.
    return LayoutQuery{part("DTINI", "1") + QStringLiteral(" UNION ALL ") + part("DTFIM", "2") +
                           QStringLiteral(" ORDER BY 2, 4"),
                       {}};
}

void Gestor2015::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    using fields::text;
    doc.beginElement(QStringLiteral("Gestor"));
    terms::writeUnitTerm(r, doc);
    // The act date is DATA_ATO, the term's start, in both the start row and the end row.
    terms::writeAppointmentAct(doc, run.exerciseYear, fields::date(r, "DATA_ATO"));
    doc.endElement();
}

} // namespace zolt::sagres
