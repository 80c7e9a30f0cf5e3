/*
 * Selects the decrees whose launch date falls in the run's period, checks each record's law and
 * dates, and writes one Decreto element per record. When the decree names no law, the query falls
 * back to the LEI of the first PARAMORC row. Every failure is reported under error sequence 6 and
 * the decree's number.
 */
#include "sagres/documents/Decretos.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/documents/RecordFields.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"

namespace zolt::sagres {

std::optional<LayoutQuery> Decretos::query(const RunContext &run) const
{
    // The period's bounds are pasted into the SQL text from sqlFrom() and sqlTo(); no values are
    // bound.
    return LayoutQuery{
        QStringLiteral("SELECT CADDECRETO.DECRETO,"
                       " COALESCE(CADDECRETO.LEI, (SELECT FIRST 1 PARAMORC.LEI FROM PARAMORC))"
                       " AS LEI, CADDECRETO.DTLAN, CADDECRETO.DATAPUB FROM CADDECRETO"
                       " WHERE CADDECRETO.DTLAN BETWEEN ") +
            run.period.sqlFrom() + QStringLiteral(" AND ") + run.period.sqlTo(),
        {}};
}

// The three tests are independent and none returns early, so one record can raise up to three
// errors, all pointing to the same place to fix them.
void Decretos::check(const QSqlRecord &r, LayoutScope &scope)
{
    const QString where = QStringLiteral(
        "INFORME NO MODULO CONTAS MENU DESPESA, 5-MONUTENCAO DE DOTACAO, 1-SUPLEMENTACAO");
    auto fail = [&](const QString &message) {
        scope.error(6, QStringLiteral("DECRETOS"), fields::text(r, "DECRETO"), message, where);
    };
    if (fields::isBlank(r, "LEI"))
        fail(QStringLiteral("NUMERO DA LEI INVALIDO"));
    if (!util::DATA_VALIDA(fields::date(r, "DTLAN")))
        fail(QStringLiteral("DATA DO DECRETO INVALIDA"));
    if (!util::DATA_VALIDA(fields::date(r, "DATAPUB")))
        fail(QStringLiteral("DATA DA PUBLICAÇÃO DO DECRETO INVALIDA"));
}

// Writes the decree number and the authorizing law number, each with a year, then the decree and
// publication dates.
void Decretos::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    using fields::text;
    doc.beginElement(QStringLiteral("Decreto"));
    doc.beginElement(QStringLiteral("numeroDecreto"));
    doc.textElement(QStringLiteral("gen:numero"), util::CODIGO_XML(text(r, "DECRETO"), 6));
    // Both years come from the run's exercise year, not from the record's dates.
    doc.textElement(QStringLiteral("gen:ano"), run.exerciseYear);
    doc.endElement();
    doc.beginElement(QStringLiteral("numeroLeiQueAutorizou"));
    doc.textElement(QStringLiteral("gen:numero"), util::CODIGO_XML(text(r, "LEI"), 6));
    doc.textElement(QStringLiteral("gen:ano"), run.exerciseYear);
    doc.endElement();
    doc.textElement(QStringLiteral("dataDecreto"), util::FORMATA_DATA(fields::date(r, "DTLAN")));
    doc.textElement(QStringLiteral("dataPublDecreto"),
                    util::FORMATA_DATA(fields::date(r, "DATAPUB")));
    // The publication type is always "1".
    doc.textElement(QStringLiteral("tipoPublicacao"), QStringLiteral("1"));
    doc.endElement();
}

} // namespace zolt::sagres
