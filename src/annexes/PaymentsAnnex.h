#pragma once

#include "annexes/ListAnnex.h"

namespace zolt::annexes {

// Annex IX, the payments of the month per commitment, paying account and document, with the
// discounts withheld; budget or extra-budget payments as the window's boxes say.
class PaymentsAnnex : public ListAnnex
{
public:
    int number() const override { return 9; }
    QString roman() const override { return QStringLiteral("IX"); }
    QString title() const override { return QStringLiteral("RELAÇÃO DE PAGAMENTOS REALIZADOS"); }
    // The portal's title as the court's list spells it.
    QString publishingTitle() const override
    {
        return QStringLiteral("TCE-PI - Anexo 09 - Relação de Pagamamentos Realizados");
    }
    AnnexQuery query(const AnnexSelection &selection) const override;
    void complete(report::TableReport &report, const AnnexSelection &selection,
                  const AnnexFrame &frame) const override;

    // The type line of the header: "ORÇAMENTÁRIA", "EXTRA ORÇAMENTÁRIA", none with both boxes
    // ticked and "Orçamentário" (everything) with neither.
    static QString typeLabel(const AnnexSelection &selection);
    // The warning shown before printing when a payment of the month was not split over its
    // commitments (empty when none was found). Throws data::DatabaseError.
    QString notice(const QSqlDatabase &db, const AnnexSelection &selection) const override;
    static QString warningText();

protected:
    QList<AnnexField> fields() const override;
};

} // namespace zolt::annexes
