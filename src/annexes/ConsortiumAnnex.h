#pragma once

#include "annexes/ListAnnex.h"

namespace zolt::annexes {

// Annex XIII, what the consortium received from each member town: in the month and up to it.
class ConsortiumAnnex : public ListAnnex
{
public:
    int number() const override { return 13; }
    QString roman() const override { return QStringLiteral("XIII"); }
    QString title() const override
    {
        return QStringLiteral("DEMONSTRATIVO DAS TRANSFERÊNCIAS RECEBIDAS DOS ENTES CONSORCIADOS");
    }
    QString publishingTitle() const override
    {
        return QStringLiteral("TCE-PI - Anexo 13 - Demonstrativo das Transferências Recebidas "
                              "dos Entes Consorciados");
    }
    AnnexQuery query(const AnnexSelection &selection) const override;
    QList<report::TableLine> headings() const override;

    // The revenue line of the member towns' transfers.
    static QString revenueCode() { return QStringLiteral("1220.99.01.01"); }

protected:
    QList<AnnexField> fields() const override;
};

} // namespace zolt::annexes
