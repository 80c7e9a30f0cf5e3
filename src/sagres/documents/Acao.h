/*
 * Declares the Layout for the action register, numbered 4 among the auxiliary registers, which
 * overrides query, check and write for each record and has a constant title and name.
 */
#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

// Projects and activities with their kind.
class Acao : public Layout
{
public:
    QString title() const override { return QStringLiteral("4. AÇÃO"); }
    QString name() const override { return QStringLiteral("Acao"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;
};

} // namespace zolt::sagres
