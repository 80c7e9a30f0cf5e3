/*
 * Writes EmpenhoseRP.xml: the root with its namespace prefixes, the accounts header, and then,
 * outside the closing periods, four layouts in order: commitments, their withholdings,
 * carried-over payables and theirs. A database error from the commitments layout is checked
 * against overlapping authorizer terms and turned into a GenerationError naming the unit and date.
 * Any other failure is rethrown unchanged. The document is committed only after every layout has
 * run.
 */
#include "sagres/documents/EmpenhoseRP.h"

#include "data/DatabaseError.h"
#include "sagres/DocumentWriter.h"
#include "sagres/GenerationError.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/documents/Empenhos.h"
#include "sagres/documents/PrestacaoContas.h"
#include "sagres/documents/RestosInscritos.h"
#include "sagres/documents/Retencao.h"
#include "sagres/documents/RetencaoRestos.h"

#include <QDir>

namespace zolt::sagres {

// Each call builds new layout objects, so no per-record state from an earlier run carries over.
std::vector<std::unique_ptr<Layout>> EmpenhoseRP::layouts(const CourtTables &tables)
{
    std::vector<std::unique_ptr<Layout>> list;
    list.push_back(std::make_unique<Empenhos>(tables));
    list.push_back(std::make_unique<Retencao>());
    list.push_back(std::make_unique<RestosInscritos>(tables));
    list.push_back(std::make_unique<RetencaoRestos>());
    return list;
}

void EmpenhoseRP::Gera_EmpenhoseRP()
{
    const RunContext &run = m_runner.context();
    m_runner.monitor().layoutTitle(QStringLiteral("CADASTROS DE EMPENHOS E RESTOS"));

    DocumentWriter doc(QDir(run.CaminhoTXT).filePath(fileName()), run.namespaceBase);
    doc.beginRoot(QStringLiteral("emp:EmpenhoseRP"), QStringLiteral("empenhoseRP"),
                  {{QStringLiteral("gen"), QStringLiteral("genericos")},
                   {QStringLiteral("tab"), QStringLiteral("tabelasInternas")},
                   {QStringLiteral("aux"), QStringLiteral("cadastrosAuxiliares")}});
    PrestacaoContas::write(doc, run, QStringLiteral("aux"));
    // The closing movements (13, 14) deliver the header alone.
    if (!run.period.isClosing()) {
        for (const std::unique_ptr<Layout> &layout : layouts(m_tables)) {
            try {
                m_runner.run(*layout, documentName(), doc);
            } catch (const data::DatabaseError &) {
                // Two authorizers of one unit at the same date make the commitments'
                // authorizer ambiguous and their statement fail: the user is told which.
                if (dynamic_cast<Empenhos *>(layout.get()) == nullptr)
                    throw;
                const QString reason = Empenhos::overlappingTerms(m_runner.queries(), run);
                // With no overlapping terms found, the original database error is rethrown, since
                // the ambiguity is not its cause.
                if (reason.isEmpty())
                    throw;
                throw GenerationError(reason);
            }
        }
    }
    // Reached only when no layout threw, so a failed run never commits the document.
    doc.commit();
}

} // namespace zolt::sagres
