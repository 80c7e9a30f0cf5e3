#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

// The budget law data of the year (plan, guidelines and budget laws, totals); sent in January.
class Orcamento : public Layout
{
public:
    QString title() const override { return QStringLiteral("1. ORCAMENTO"); }
    QString name() const override { return QStringLiteral("Orcamento"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void noRecords(LayoutScope &scope) override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

} // namespace zolt::sagres
