#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

// The decrees of the month that opened supplementary credits, with the law that authorized
// them (the budget law when the decree names none).
class Decretos : public Layout
{
public:
    QString title() const override { return QStringLiteral("6. DECRETOS "); }
    QString name() const override { return QStringLiteral("Decreto"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

} // namespace zolt::sagres
