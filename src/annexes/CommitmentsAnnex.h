#pragma once

#include "annexes/ListAnnex.h"

namespace zolt::annexes {

// Annex VIII, the commitments issued in the month (with their reinforcements and
// cancellations), what was paid of each in the month and what is left to pay.
class CommitmentsAnnex : public ListAnnex
{
public:
    int number() const override { return 8; }
    QString roman() const override { return QStringLiteral("VIII"); }
    QString title() const override { return QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS"); }
    QString publishingTitle() const override
    {
        return QStringLiteral("TCE-PI - Anexo 08 - Relação de Empenhos Emitidos");
    }
    report::Orientation orientation() const override { return report::Orientation::Landscape; }
    std::optional<AnnexQuestion> question() const override;
    AnnexQuery query(const AnnexSelection &selection) const override;
    QList<Row> prepare(const QSqlDatabase &db, const AnnexSelection &selection,
                       QList<Row> rows) const override;

protected:
    QList<AnnexField> fields() const override;
};

} // namespace zolt::annexes
