/*
 * Assembles CadastrosAuxiliares.xml: it opens the document in the run's folder, writes the
 * accountability header, then runs each register layout of the month in order through the
 * LayoutRunner before committing. The list of layouts depends on the year and switches the
 * budget-unit and manager layouts from 2015. CadastroContas is the one layout that needs a pass
 * beforehand: its cash-account check runs just before it, and the result is stored on the layout.
 */
#include "sagres/documents/CadastrosAuxiliares.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutRunner.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/documents/Acao.h"
#include "sagres/documents/AgentePolitico.h"
#include "sagres/documents/ConciliacaoBancaria.h"
#include "sagres/documents/Decretos.h"
#include "sagres/documents/Fornecedores.h"
#include "sagres/documents/Gestor.h"
#include "sagres/documents/Orcamento.h"
#include "sagres/documents/Ordenador.h"
#include "sagres/documents/PrestacaoContas.h"
#include "sagres/documents/Programas.h"
#include "sagres/documents/UnidadeOrcamentaria.h"
#include "sagres/documents/UnidadeOrcamentaria2015.h"

#include <QDir>

namespace zolt::sagres {

std::vector<std::unique_ptr<Layout>> CadastrosAuxiliares::layouts(const RunContext &run,
                                                                  SendMarks &marks)
{
    std::vector<std::unique_ptr<Layout>> list;
    list.push_back(std::make_unique<Orcamento>());
    if (run.yearNumber() >= 2015)
        list.push_back(std::make_unique<UnidadeOrcamentaria2015>());
    else
        list.push_back(std::make_unique<UnidadeOrcamentaria>());
    list.push_back(std::make_unique<Programas>());
    list.push_back(std::make_unique<Acao>());
    list.push_back(std::make_unique<CadastroContas>());
    list.push_back(std::make_unique<Decretos>());
    // The reconciliation and supplier layouts share this object's marks, so what they send is
    // collected there.
    list.push_back(std::make_unique<ConciliacaoBancaria>(marks));
    list.push_back(std::make_unique<Fornecedores>(marks));
    list.push_back(std::make_unique<AgentePolitico>());
    list.push_back(std::make_unique<Ordenador>());
    if (run.yearNumber() >= 2015)
        list.push_back(std::make_unique<Gestor2015>());
    else
        list.push_back(std::make_unique<Gestor>());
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
    if (!run.period.isClosing()) {
        for (const std::unique_ptr<Layout> &layout : layouts(run, m_marks)) {
            // The cash check has to run right before CadastroContas so that its fault flag is
            // already set when that layout's check runs; a SilentAbort thrown here leaves the loop
            // before commit.
            if (auto *accounts = dynamic_cast<CadastroContas *>(layout.get())) {
                LayoutScope scope(run, m_runner.errorLog(), m_runner.queries());
                accounts->setCashAccountFault(CadastroContas::checkCashAccounts(scope, m_askStop));
            }
            m_runner.run(*layout, documentName(), doc);
        }
    }
    // Commit is reached only after every layout has run; an exception from any of them skips it.
    doc.commit();
}

} // namespace zolt::sagres
