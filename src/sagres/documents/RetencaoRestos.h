#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

// The amounts withheld in the month from payments of carried-over payables.
class RetencaoRestos : public Layout
{
public:
    QString title() const override { return QStringLiteral("18. RETENÇÃO RESTOS"); }
    QString name() const override { return QStringLiteral("RetencaoRP"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    QStringList keyColumns() const override
    {
        return {QStringLiteral("NEMPG"), QStringLiteral("UNIDADE")};
    }
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

} // namespace zolt::sagres
