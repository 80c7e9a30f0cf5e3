/*
 * Holds the code checks and XML fragments that the commitment and payable layouts share. codes
 * reads a record's sub-element, source and application and flags them against the court tables;
 * writeClassification and writeBiddingProcess emit fixed sequences of elements into whatever
 * element the DocumentWriter has open.
 */
#include "sagres/documents/CommitmentElements.h"

#include "sagres/CourtTables.h"
#include "sagres/DocumentWriter.h"
#include "sagres/documents/RecordFields.h"
#include "util/DocumentValues.h"

namespace zolt::sagres::CommitmentElements {

Codes codes(const QSqlRecord &r, const CourtTables &tables)
{
    using fields::text;
    Codes c;
    c.subElement = CommitmentRules::subElement(text(r, "DESDOBRO_TCE"), text(r, "DESDOBRO"),
                                               text(r, "ELEMENTO"), tables.cdsSUB());
    c.source = text(r, "FONGRUPO");
    // A table that is not loaded never flags a code, so the check passes silently when the court's
    // list is absent.
    c.sourceInvalid = tables.cdsFONGRUPO().isLoaded() && !tables.cdsFONGRUPO().contains(c.source);
    c.application = text(r, "VINGRUPO");
    c.applicationInvalid =
        tables.cdsVINGRUPO().isLoaded() && !tables.cdsVINGRUPO().contains(c.application);
    return c;
}

void writeClassification(const QSqlRecord &r, DocumentWriter &doc)
{
    using fields::text;
    using util::CODIGO_XML;
    doc.textElement(QStringLiteral("codigoUnidOrcamentaria"), CODIGO_XML(text(r, "UNIDADE"), 6));
    // Function and sub-function go through INTEIRO_XML with 0 rather than through fixed-width
    // CODIGO_XML like the other codes.
    doc.textElement(QStringLiteral("codigoFuncao"), util::INTEIRO_XML(text(r, "FUNCAO"), 0));
    doc.textElement(QStringLiteral("codigoSubFuncao"), util::INTEIRO_XML(text(r, "SUBFUNCAO"), 0));
    doc.textElement(QStringLiteral("codigoPrograma"), CODIGO_XML(text(r, "PROGRAMA"), 4));
    doc.textElement(QStringLiteral("codigoAcao"), CODIGO_XML(text(r, "PROJATIV"), 4));
    doc.textElement(QStringLiteral("codigoCateEconomica"), CODIGO_XML(text(r, "CATEGORIA"), 1));
    doc.textElement(QStringLiteral("codigoNatuDespesa"), CODIGO_XML(text(r, "GRUPO"), 1));
    doc.textElement(QStringLiteral("codigoModaAplicacao"), CODIGO_XML(text(r, "MODALIDADE"), 2));
    doc.textElement(QStringLiteral("codigoElemDespesa"), CODIGO_XML(text(r, "ELEMENTO"), 2));
}

void writeBiddingProcess(DocumentWriter &doc, const QString &number, const QString &year)
{
    // Number and year are written exactly as given, with no formatting here, so values such as
    // "000000" and "0000" go out unchanged.
    doc.beginElement(QStringLiteral("naProcLicitatorio"));
    doc.textElement(QStringLiteral("gen:numero"), number);
    doc.textElement(QStringLiteral("gen:ano"), year);
    doc.endElement();
}

} // namespace zolt::sagres::CommitmentElements
