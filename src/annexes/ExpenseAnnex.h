#pragma once

#include "annexes/ListAnnex.h"

#include <QHash>

namespace zolt::annexes {

// Annex VI, expense execution per budget unit and programme line: the credits available, the
// month's supplements and annulments, and what was committed, annulled, liquidated and paid in
// the month and up to it, with the balance of credits and of the commitments.
class ExpenseAnnex : public ListAnnex
{
public:
    int number() const override { return 6; }
    QString roman() const override { return QStringLiteral("VI"); }
    QString title() const override
    {
        return QStringLiteral("DEMONSTRATIVO DA EXECUÇÃO DA DESPESA ORÇAMENTÁRIA");
    }
    QString publishingTitle() const override
    {
        return QStringLiteral(
            "TCE-PI - Anexo 06 - Demonstrativo da Execução da Despesa Orçamentária");
    }
    report::Orientation orientation() const override { return report::Orientation::Landscape; }
    QList<report::TableLine> headings() const override;
    // The programme lines with their allocations.
    AnnexQuery query(const AnnexSelection &selection) const override;
    // The lines' movements from four grouped statements (budget changes, commitments,
    // liquidations, payments), each summing the period's months in one pass, joined to the lines
    // in memory by their key.
    QList<Row> prepare(const QSqlDatabase &db, const AnnexSelection &selection,
                       QList<Row> rows) const override;
    // Seventeen columns: a smaller type than the other annexes'.
    void complete(report::TableReport &report, const AnnexSelection &selection,
                  const AnnexFrame &frame) const override;

    // The twelve movement columns, in the order of the correlated statement.
    static QStringList movementFields();
    // The same lines with every movement as a correlated sum per line, for the comparisons of
    // the tests and the benchmark (slow: twelve sums for each line).
    static AnnexQuery correlatedQuery(const AnnexSelection &selection);
    // Adds the computed columns (credits available, supplements, balances) to a line that has
    // its allocation and its twelve movements.
    static void derive(Row &line);

    // A source of movements (budget changes, commitments, liquidations, payments).
    struct Source;

protected:
    QList<AnnexField> fields() const override;
    QString totalLabel() const override { return QStringLiteral("TOTAL GERAL"); }
    void addLevels(report::SectionBuilder &builder) const override;

private:
    // The sums of one source of movements per line key, in one grouped statement.
    static QHash<QString, QList<report::Decimal>>
    sumsOf(const QSqlDatabase &db, const AnnexSelection &selection, const Source &source);
};

} // namespace zolt::annexes
