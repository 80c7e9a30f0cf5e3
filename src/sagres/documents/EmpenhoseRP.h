#pragma once

#include "sagres/Layout.h"

#include <memory>
#include <vector>

namespace zolt::sagres {

class CourtTables;
class LayoutRunner;

// The commitments document, EmpenhoseRP.xml: the header, the month's commitments and their
// withholdings, the carried-over payables and theirs.
class EmpenhoseRP
{
public:
    static QString documentName() { return QStringLiteral("EmpenhoseRP"); }
    static QString fileName() { return QStringLiteral("EmpenhoseRP.xml"); }

    // The court's tables of the run: a check against a table runs only when it was loaded.
    EmpenhoseRP(LayoutRunner &runner, const CourtTables &tables)
        : m_runner(runner), m_tables(tables)
    {
    }

    // Builds the document into the month's folder. Nothing is left there when a layout fails
    // or the user cancels; the failure (or SilentAbort) travels on to the caller.
    void Gera_EmpenhoseRP();

    // The layouts of months 1 to 12, in the document's order.
    static std::vector<std::unique_ptr<Layout>> layouts(const CourtTables &tables);

private:
    LayoutRunner &m_runner;
    const CourtTables &m_tables;
};

} // namespace zolt::sagres
