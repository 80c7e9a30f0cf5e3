#pragma once

#include "annexes/ListAnnex.h"

namespace zolt::annexes {

// Annex X, the additional credits of the year up to the month: per decree the supplements by
// source of funds, under the budget law's authorised percentage and what it was used for.
class AdditionalCreditsAnnex : public ListAnnex
{
public:
    int number() const override { return 10; }
    QString roman() const override { return QStringLiteral("X"); }
    // The court's form spells its title so.
    QString title() const override
    {
        return QStringLiteral("DEMOSNTRATIVO DOS CRÉDITOS ADICIONAIS");
    }
    QString publishingTitle() const override
    {
        return QStringLiteral("TCE-PI - Anexo 10 - Demonstrativos dos Créditos Adicionais");
    }
    report::Orientation orientation() const override { return report::Orientation::Landscape; }
    QList<report::TableLine> headings() const override;
    AnnexQuery query(const AnnexSelection &selection) const override;
    std::function<void(Row &)> rowStep(const QSqlDatabase &db,
                                       const AnnexSelection &selection) const override;
    void summarize(const QSqlDatabase &db, const AnnexSelection &selection,
                   report::TableReport &report) const override;

    // What was supplemented under the budget law in the year up to the month (the entity's
    // when one is chosen) and its share of the entity's allocations, in percent.
    struct Supplemented
    {
        report::Decimal amount;
        report::Decimal percent;
    };
    static Supplemented supplemented(const QSqlDatabase &db, const AnnexSelection &selection);

protected:
    QList<AnnexField> fields() const override;
    QString totalLabel() const override { return QStringLiteral("TOTAIS"); }

private:
    static QDate yearStart(const AnnexSelection &selection)
    {
        return QDate(selection.period.year(), 1, 1);
    }
};

} // namespace zolt::annexes
