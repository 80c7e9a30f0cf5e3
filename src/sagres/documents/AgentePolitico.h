#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

// The political agents registered in the month (every agent registered up to January's end,
// in January).
class AgentePolitico : public Layout
{
public:
    QString title() const override { return QStringLiteral("11. AGENTE POLITICO"); }
    QString name() const override { return QStringLiteral("AgentePolitico"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void noRecords(LayoutScope &scope) override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

} // namespace zolt::sagres
