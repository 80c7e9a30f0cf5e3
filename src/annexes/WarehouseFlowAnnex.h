#pragma once

#include "annexes/Annex.h"

#include <QHash>

namespace zolt::annexes {

// Annex II, the warehouse's stock flow: per material and destination the stock before the
// month, its entries and exits, the stock after them and the average and total cost.
class WarehouseFlowAnnex : public Annex
{
public:
    int number() const override { return 2; }
    QString roman() const override { return QStringLiteral("II"); }
    QString title() const override
    {
        return QStringLiteral("DEMONSTRATIVO DO FLUXO DE ALMOXARIFADO");
    }
    QString publishingTitle() const override
    {
        return QStringLiteral("TCE-PI - Anexo 02 - Demonstrativo do Fluxo de Almoxarifado");
    }
    report::Orientation orientation() const override { return report::Orientation::Landscape; }
    QList<report::TableColumn> columns() const override;
    QList<report::TableLine> headings() const override;
    AnnexQuery query(const AnnexSelection &selection) const override;
    QList<Row> prepare(const QSqlDatabase &db, const AnnexSelection &selection,
                       QList<Row> rows) const override;
    report::SectionBuilder builder(const AnnexSelection &selection) const override;
    void complete(report::TableReport &report, const AnnexSelection &selection,
                  const AnnexFrame &frame) const override;

    // The printed rows from the month's movement and each material's quantities before it:
    // a running balance per material, restarted from the earlier stock at its first row.
    static QList<Row> runningBalances(QList<Row> movement,
                                      const QHash<QString, report::Decimal> &earlierEntries,
                                      const QHash<QString, report::Decimal> &earlierExits);

private:
    // The joins and the unit or entity filter the three statements share.
    static AnnexQuery filtered(const QString &select, const QString &condition,
                               const QVariantList &values, const AnnexSelection &selection);
    static QHash<QString, report::Decimal> earlier(const QSqlDatabase &db, const char *column,
                                                   const AnnexSelection &selection);
};

} // namespace zolt::annexes
