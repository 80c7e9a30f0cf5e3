#pragma once

#include "annexes/Annex.h"

namespace zolt::annexes {

// Annex I, bank reconciliation: per bank account (each on a page of its own) the starting
// balance, the reconciling items in groups 2 to 4 with their totals, and the final balance, from
// the CONCILIACAO procedure at the month's end.
class BankReconciliationAnnex : public Annex
{
public:
    int number() const override { return 1; }
    QString roman() const override { return QStringLiteral("I"); }
    QString title() const override { return QStringLiteral("CONCILIAÇÃO BANCÁRIA"); }
    QString publishingTitle() const override
    {
        return QStringLiteral("TCE-PI - Anexo 01 - Conciliação Bancária");
    }
    bool usesLink() const override { return true; }
    QList<report::TableColumn> columns() const override;
    AnnexQuery query(const AnnexSelection &selection) const override;
    report::SectionBuilder builder(const AnnexSelection &selection) const override;
    void complete(report::TableReport &report, const AnnexSelection &selection,
                  const AnnexFrame &frame) const override;

    // The printed text of a reconciliation group.
    static QString groupText(int group);
    // Groups 3 and 4 are amounts the bank debited: no credit column, no credit total.
    static bool showsCredit(int group) { return group != 3 && group != 4; }
};

} // namespace zolt::annexes
