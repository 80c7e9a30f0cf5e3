#pragma once

#include "annexes/Annex.h"

namespace zolt::annexes {

// Annex XV, the agreements in force at the month's end: value, counterpart and what was
// received up to that day.
class AgreementsAnnex : public Annex
{
public:
    int number() const override { return 15; }
    QString roman() const override { return QStringLiteral("XV"); }
    QString title() const override { return QStringLiteral("RELAÇÃO DE CONVÊNIOS FIRMADOS"); }
    QString publishingTitle() const override
    {
        return QStringLiteral("TCE-PI - Anexo 15 - Relação de Convênios Firmados");
    }
    report::Orientation orientation() const override { return report::Orientation::Landscape; }
    QList<report::TableColumn> columns() const override;
    QList<report::TableLine> headings() const override;
    AnnexQuery query(const AnnexSelection &selection) const override;
    report::SectionBuilder builder(const AnnexSelection &selection) const override;
    QList<report::TableLine> totals(const report::SectionBuilder::Group &grand) const override;
};

} // namespace zolt::annexes
