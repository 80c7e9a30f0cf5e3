#pragma once

#include "annexes/Annex.h"

namespace zolt::annexes {

// The goals and priorities of the budget guidelines (list row "Demonstrativo de Metas e
// Prioridades"): the multi-year plan's actions per entity and programme, with their goals.
// Month and entity of the selection do not apply; it is only previewed.
class GoalsAnnex : public Annex
{
public:
    int number() const override { return 16; }
    QString roman() const override { return QStringLiteral("XVI"); }
    QString title() const override { return QStringLiteral("Metas e Prioridades (Art. 2º)"); }
    QString publishingTitle() const override { return QString(); }
    bool keepsCopy() const override { return false; }
    bool usesSelection() const override { return false; }
    QList<report::TableColumn> columns() const override;
    QList<report::TableLine> headings() const override;
    AnnexQuery query(const AnnexSelection &selection) const override;
    report::SectionBuilder builder(const AnnexSelection &selection) const override;
    void complete(report::TableReport &report, const AnnexSelection &selection,
                  const AnnexFrame &frame) const override;
};

} // namespace zolt::annexes
