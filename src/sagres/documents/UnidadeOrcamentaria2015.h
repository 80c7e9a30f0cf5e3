#pragma once

#include "sagres/documents/UnidadeOrcamentaria.h"

namespace zolt::sagres {

// Budget units from 2015 on: code and name only; the managers go in their own layout.
class UnidadeOrcamentaria2015 : public UnidadeOrcamentaria
{
public:
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

} // namespace zolt::sagres
