#pragma once

#include "annexes/ListAnnex.h"

namespace zolt::annexes {

// Annex VII, the cash book: every movement of the month's cash and bank accounts in date order,
// numbered from 1 and with the balance running from the balance before the month.
class CashBookAnnex : public ListAnnex
{
public:
    int number() const override { return 7; }
    QString roman() const override { return QStringLiteral("VII"); }
    QString title() const override { return QStringLiteral("DEMONSTRATIVO DA CONTA CAIXA"); }
    QString publishingTitle() const override
    {
        return QStringLiteral("TCE-PI - Anexo 07 - Demonstrativo da Conta Caixa");
    }
    AnnexQuery query(const AnnexSelection &selection) const override;
    // Numbers the rows and runs the balance as they are read: the book never sits in memory
    // twice, and each print numbers from 1.
    std::function<void(Row &)> rowStep(const QSqlDatabase &db,
                                       const AnnexSelection &selection) const override;
    QList<report::TableLine> totals(const report::SectionBuilder::Group &) const override
    {
        return {};
    }
    void summarize(const QSqlDatabase &db, const AnnexSelection &selection,
                   report::TableReport &report) const override;

    // The balance of the accounts chosen before the period's first day (opening) or at its last
    // day (closing).
    enum class Balance { Opening, Closing };
    static report::Decimal balance(const QSqlDatabase &db, const AnnexSelection &selection,
                                   Balance which);

protected:
    QList<AnnexField> fields() const override;

private:
    // The account and option restrictions the movements and both balances share.
    static void restrict(AnnexQuery &query, const AnnexSelection &selection);
};

} // namespace zolt::annexes
