#pragma once

#include "annexes/ListAnnex.h"

namespace zolt::annexes {

// Annex XII, the payables still open at the month's end (what CALCULA_APAGAR computes for the
// commitments document and the checks), per application link with a subtotal per link code.
class PayablesAnnex : public ListAnnex
{
public:
    int number() const override { return 12; }
    QString roman() const override { return QStringLiteral("XII"); }
    QString title() const override { return QStringLiteral("RELAÇÃO DE RESTOS A PAGAR"); }
    QString publishingTitle() const override
    {
        return QStringLiteral("TCE-PI - Anexo 12 - Relação de Restos a Pagar");
    }
    report::Orientation orientation() const override { return report::Orientation::Landscape; }
    std::optional<AnnexQuestion> question() const override;
    AnnexQuery query(const AnnexSelection &selection) const override;
    std::function<void(Row &)> rowStep(const QSqlDatabase &db,
                                       const AnnexSelection &selection) const override;

protected:
    QList<AnnexField> fields() const override;
    QStringList subtotalKeys() const override
    {
        return {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")};
    }
};

} // namespace zolt::annexes
