#include "sagres/documents/CadastrosAuxiliares.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/documents/Acao.h"
#include "sagres/documents/Orcamento.h"
#include "sagres/documents/PrestacaoContas.h"
#include "sagres/documents/Programas.h"
#include "sagres/documents/UnidadeOrcamentaria.h"
#include "sagres/documents/UnidadeOrcamentaria2015.h"

#include <QDir>

namespace zolt::sagres {

std::vector<std::unique_ptr<Layout>> CadastrosAuxiliares::layouts(const RunContext &run)
{
    std::vector<std::unique_ptr<Layout>> list;
    list.push_back(std::make_unique<Orcamento>());
    if (run.yearNumber() >= 2015)
        list.push_back(std::make_unique<UnidadeOrcamentaria2015>());
    else
        list.push_back(std::make_unique<UnidadeOrcamentaria>());
    list.push_back(std::make_unique<Programas>());
    list.push_back(std::make_unique<Acao>());
    // Accounts, decrees, bank reconciliation, suppliers, agents, authorizers and managers
    // follow here, in this order, as they are written.
    return list;
}

void CadastrosAuxiliares::Gera_CadastrosAuxiliares()
{
    const RunContext &run = m_runner.context();
    m_runner.monitor().layoutTitle(QStringLiteral("CADASTROS AUXILIARES"));

    DocumentWriter doc(QDir(run.CaminhoTXT).filePath(fileName()), run.namespaceBase);
    doc.beginRoot(QStringLiteral("aux:CadastrosAuxiliares"), QStringLiteral("cadastrosAuxiliares"),
                  {{QStringLiteral("gen"), QStringLiteral("genericos")},
                   {QStringLiteral("tab"), QStringLiteral("tabelasInternas")}});
    PrestacaoContas::write(doc, run);
    // The closing movements (13, 14) deliver the header alone.
    if (!run.isClosingMonth()) {
        for (const std::unique_ptr<Layout> &layout : layouts(run))
            m_runner.run(*layout, documentName(), doc);
    }
    doc.commit();
}

} // namespace zolt::sagres
