/*
 * Declares the programmes layout, titled third. It overrides query, check and write, all defined
 * in Programas.cpp, where check and write share the same text fitting.
 */
#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

// Government programmes with their objectives.
class Programas : public Layout
{
public:
    QString title() const override { return QStringLiteral("3. PROGRAMAS"); }
    QString name() const override { return QStringLiteral("Programas"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

} // namespace zolt::sagres
