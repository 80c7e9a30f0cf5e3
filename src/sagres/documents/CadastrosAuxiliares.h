#pragma once

#include "sagres/Layout.h"
#include "sagres/documents/CadastroContas.h"
#include "sagres/documents/SendMarks.h"

#include <memory>
#include <vector>

namespace zolt::sagres {

class LayoutRunner;

// The auxiliary-registers document, CadastrosAuxiliares.xml: the header and the register
// layouts of the month, in the court's order.
class CadastrosAuxiliares
{
public:
    static QString documentName() { return QStringLiteral("CadastrosAuxiliares"); }
    static QString fileName() { return QStringLiteral("CadastrosAuxiliares.xml"); }

    explicit CadastrosAuxiliares(LayoutRunner &runner) : m_runner(runner) {}
    // askStop answers the cash-account question (true stops the run); without it the run goes
    // on. The reconciliation and suppliers sent are collected in marks(), which the run records
    // once all its documents are complete.
    CadastrosAuxiliares(LayoutRunner &runner, CadastroContas::StopQuestion askStop)
        : m_runner(runner), m_askStop(std::move(askStop))
    {
    }

    // Builds the document into the month's folder. Nothing is left there when a layout fails
    // or the user cancels; the failure (or SilentAbort) travels on to the caller.
    void Gera_CadastrosAuxiliares();

    // The layouts of months 1 to 12, in the document's order, in the form of the year.
    static std::vector<std::unique_ptr<Layout>> layouts(const RunContext &run, SendMarks &marks);

    const SendMarks &marks() const { return m_marks; }

private:
    LayoutRunner &m_runner;
    CadastroContas::StopQuestion m_askStop;
    SendMarks m_marks;
};

} // namespace zolt::sagres
