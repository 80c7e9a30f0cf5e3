/*
 * Writes XML elements that several layouts share, through the caller's DocumentWriter, inside an
 * element the caller has already opened. writeUnitTerm copies one record's CPF, UNIDADE, DATA and
 * TIPO columns into four elements. writeAppointmentAct writes fixed act values plus the given year
 * and date, and closes the one child element it opens.
 */
#include "sagres/documents/TermElements.h"

#include "sagres/DocumentWriter.h"
#include "sagres/documents/RecordFields.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"

namespace zolt::sagres::terms {

void writeUnitTerm(const QSqlRecord &r, DocumentWriter &doc)
{
    using fields::text;
    doc.textElement(QStringLiteral("cpfAgenPolitico"), util::CODIGO_XML(text(r, "CPF"), 11));
    doc.textElement(QStringLiteral("codigoUnidOrcamentaria"),
                    util::CODIGO_XML(text(r, "UNIDADE"), 6));
    doc.textElement(QStringLiteral("dataInicOuFimVigencia"),
                    util::FORMATA_DATA(fields::date(r, "DATA")));
    // TIPO is written exactly as read, with no code or date formatting.
    doc.textElement(QStringLiteral("tipoDataVigencia"), text(r, "TIPO"));
}

void writeAppointmentAct(DocumentWriter &doc, const QString &exerciseYear, const QDate &published)
{
    doc.textElement(QStringLiteral("tipoAtoJuridico"), QStringLiteral("4"));
    // Opened and closed here, so the caller's open element is the same on return.
    doc.beginElement(QStringLiteral("numeroAtoQueNomeGestor"));
    doc.textElement(QStringLiteral("gen:numero"), QStringLiteral("000001"));
    doc.textElement(QStringLiteral("gen:ano"), exerciseYear);
    doc.endElement();
    doc.textElement(QStringLiteral("dataPublAtoQueNomeGestor"), util::FORMATA_DATA(published));
}

} // namespace zolt::sagres::terms
