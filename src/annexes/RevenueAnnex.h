#pragma once

#include "annexes/ListAnnex.h"

namespace zolt::annexes {

// Annex V, revenue execution by level of the revenue classification: forecast, collected in
// the month and up to it, and the difference either way, for each of the seven levels.
class RevenueAnnex : public ListAnnex
{
public:
    int number() const override { return 5; }
    QString roman() const override { return QStringLiteral("V"); }
    QString title() const override
    {
        return QStringLiteral("DEMONSTRATIVO DA EXECUÇÃO DA RECEITA ORÇAMENTÁRIA");
    }
    QString publishingTitle() const override
    {
        return QStringLiteral(
            "TCE-PI - Anexo 05 - Demonstrativo da Execução da Receita Orçamentária");
    }
    QList<report::TableLine> headings() const override;
    // The revenue lines of the period, each with its seven level codes, from one call of
    // RECEITA_NIVEL.
    AnnexQuery query(const AnnexSelection &selection) const override;
    // The lines summed per level in memory and ordered by code.
    QList<Row> prepare(const QSqlDatabase &db, const AnnexSelection &selection,
                       QList<Row> rows) const override;

    static constexpr int Levels = 7;
    static QStringList amountFields();
    // The level rows of the revenue lines: per level and code the summed amounts; levels 3 to 5
    // leave out lines without a code of their own; a row equal to one of a higher level (a
    // code the same at two levels) is printed once.
    static QList<Row> levelRows(const QList<Row> &lines);
    // The same rows as one grouped statement per level, for the comparisons of the tests and
    // the benchmark.
    static AnnexQuery perLevelQuery(const AnnexSelection &selection);

protected:
    QList<AnnexField> fields() const override;
    QString totalLabel() const override { return QStringLiteral("Totais"); }
    // Each revenue line counts once in the totals: through its first level.
    QStringList totalFields() const override;

private:
    static QString joined(const AnnexSelection &selection, AnnexQuery &query);
};

} // namespace zolt::annexes
