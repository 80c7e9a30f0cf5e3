#pragma once

#include "sagres/Layout.h"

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

    // Builds the document into the month's folder. Nothing is left there when a layout fails
    // or the user cancels; the failure (or SilentAbort) travels on to the caller.
    void Gera_CadastrosAuxiliares();

    // The layouts of months 1 to 12, in the document's order, in the form of the year.
    static std::vector<std::unique_ptr<Layout>> layouts(const RunContext &run);

private:
    LayoutRunner &m_runner;
};

} // namespace zolt::sagres
