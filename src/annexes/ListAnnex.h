#pragma once

#include "annexes/Annex.h"

namespace zolt::annexes {

// A printed column of a listing annex: its heading, the row field it prints and how.
struct AnnexField
{
    enum Kind {
        Text,
        Date,
        Money,
        MoneyOrBlank, // blank when zero
        Number        // "00000"
    };
    QString heading; // "Nº do\nEmpenho"
    QString field;   // "NEMPG"
    qreal weight = 1;
    Kind kind = Text;
    bool summed = false;
};

// The skeleton of the execution annexes (V to XIII): a listing described by its fields, with a
// total line under the summed ones, an optional subtotal per group of rows, and the link label
// in the header when a link group was entered. Each annex is its query, its fields and what
// differs.
class ListAnnex : public Annex
{
public:
    bool usesLink() const override { return true; }
    QList<report::TableColumn> columns() const override;
    QList<report::TableLine> headings() const override;
    report::SectionBuilder builder(const AnnexSelection &selection) const override;
    QList<report::TableLine> totals(const report::SectionBuilder::Group &grand) const override;
    void complete(report::TableReport &report, const AnnexSelection &selection,
                  const AnnexFrame &frame) const override;

    // The detail line of a row.
    report::TableLine lineOf(const Row &row) const;
    // A total line: the label over the columns before the first summed one, then the sums.
    report::TableLine totalLine(const QString &label, const QList<report::Decimal> &sums) const;

protected:
    virtual QList<AnnexField> fields() const = 0;
    virtual QString totalLabel() const { return QStringLiteral("Total Geral"); }
    // The fields whose change closes a group with a subtotal (none: no groups).
    virtual QStringList subtotalKeys() const { return {}; }
    virtual QString subtotalLabel() const { return QStringLiteral("Sub Total Geral"); }
    // Groups of their own, outside the subtotal ones (annex VI's budget units).
    virtual void addLevels(report::SectionBuilder &builder) const;

    QStringList summedFields() const;
    // The fields the total line sums, placed under the summed columns in order; the summed
    // columns themselves by default.
    virtual QStringList totalFields() const { return summedFields(); }
};

} // namespace zolt::annexes
