/*
 * Supplier layout over FornecedorRegistro. prepare runs once, on the first check or when the
 * statement has no rows. It loads the documents recorded under other months, opens this month's
 * supplier marks and runs the register checks. write sends only suppliers absent from that set and
 * accepted by the marks.
 */
#include "sagres/documents/Fornecedores.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/documents/ConciliacaoItem.h"
#include "sagres/documents/FornecedorRegistro.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/SendMarks.h"

namespace zolt::sagres {

std::optional<LayoutQuery> Fornecedores::query(const RunContext &run) const
{
    return FornecedorRegistro::query(run);
}

// GRAVA_Fornecedores' first steps: what is recorded already, and the register checks.
void Fornecedores::prepare(LayoutScope &scope)
{
    // The flag is set before the work, so the per-row calls from check return at once.
    if (m_prepared)
        return;
    m_prepared = true;
    const RunContext &run = scope.run();
    // The reference built from the period's last day marks this month's records; rows under any
    // other reference are taken as already sent.
    const QString reference = ConciliacaoItem::reference(run.period.lastDay());
    if (!run.period.isJanuary()) {
        // January's run empties the record; later months skip what other months recorded.
        for (const QSqlRecord &r :
             scope.select({QStringLiteral("SELECT CPFCNPJ FROM SAGRES_FORNECEDOR WHERE REF <> ?"),
                           {reference}}))
            m_sent.insert(fields::text(r, "CPFCNPJ"));
    }
    m_marks.beginSuppliers(reference, run.period.isJanuary());
    FornecedorRegistro::checkRegister(scope);
}

void Fornecedores::noRecords(LayoutScope &scope)
{
    prepare(scope);
}

void Fornecedores::check(const QSqlRecord &r, LayoutScope &scope)
{
    prepare(scope);
    FornecedorRegistro::check(r, scope);
}

void Fornecedores::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &)
{
    const FornecedorRegistro s = FornecedorRegistro::fromRecord(r);
    // write relies on prepare having run through check or noRecords; until then m_sent is empty. A
    // false from addSupplier also skips the supplier.
    if (m_sent.contains(s.CPFCNPJ) || !m_marks.addSupplier(s))
        return;
    doc.beginElement(QStringLiteral("Fornecedor"));
    doc.textElement(QStringLiteral("cpfCnpjCredor"), s.CPFCNPJ);
    doc.textElement(QStringLiteral("nomeDenoOuRazaJuridica"), s.NOME);
    doc.textElement(QStringLiteral("endereco"), s.ENDERECO);
    doc.textElement(QStringLiteral("numero"), s.NUMERO);
    doc.textElement(QStringLiteral("bairro"), s.BAIRRO);
    doc.textElement(QStringLiteral("numeroCep"), s.CEP);
    doc.textElement(QStringLiteral("telefone"), s.FONE);
    doc.textElement(QStringLiteral("tipoCredor"), s.TIPO);
    doc.textElement(QStringLiteral("siglaUf"), s.UF);
    doc.textElement(QStringLiteral("municipio"), s.CIDADE);
    doc.endElement();
}

} // namespace zolt::sagres
