#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

// The payment authorizers of the units sent this year whose term starts or ends in the month.
class Ordenador : public Layout
{
public:
    QString title() const override { return QStringLiteral("12. ORDENADOR"); }
    QString name() const override { return QStringLiteral("Ordenador"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

} // namespace zolt::sagres
