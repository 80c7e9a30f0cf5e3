#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

// Managers whose term starts or ends in the month, up to exercise year 2014: one record per
// manager and date, a term that starts and ends in the month giving only its start.
class Gestor : public Layout
{
public:
    QString title() const override { return QStringLiteral("13. GESTOR"); }
    QString name() const override { return QStringLiteral("Gestor"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

// From 2015: per unit, each start and each end of a manager's term in the month, with the act
// that appointed the manager.
class Gestor2015 : public Layout
{
public:
    QString title() const override { return QStringLiteral("13. GESTOR"); }
    QString name() const override { return QStringLiteral("Gestor"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

} // namespace zolt::sagres
