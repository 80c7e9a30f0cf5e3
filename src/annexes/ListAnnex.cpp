/*
 * Implements the shared behaviour of the listing annexes from the subclass's fields(). Columns,
 * headings, detail cells and total lines each walk that list again, so they stay aligned only if
 * fields() returns the same order every time. The builder sums totalFields() per group and lets a
 * subclass add its own levels. It then adds a subtotal level keyed by subtotalKeys() when that
 * list is not empty. totalLine places the sums under the summed columns in order.
 */
#include "annexes/ListAnnex.h"

#include "annexes/AnnexLines.h"

namespace zolt::annexes {

using report::Decimal;
using report::SectionBuilder;
using report::TableCell;
using report::TableColumn;
using report::TableLine;

namespace {
// Number pads to five digits, for example 42 becomes "00042", and null prints blank. Text and any
// other kind print trimmed.
TableCell cellOf(const AnnexField &field, const QVariant &value)
{
    switch (field.kind) {
    case AnnexField::Date:
        return lines::date(value);
    case AnnexField::Money:
        return lines::money(value);
    case AnnexField::MoneyOrBlank:
        return lines::money(value, true);
    case AnnexField::Number:
        return lines::cell(
            value.isNull() ? QString()
                           : report::NumberFormat::padded(5).format(Decimal::fromVariant(value)));
    case AnnexField::Text:
        break;
    }
    return lines::cell(value.toString().trimmed());
}

bool isMoney(AnnexField::Kind kind)
{
    return kind == AnnexField::Money || kind == AnnexField::MoneyOrBlank;
}
} // namespace

QList<TableColumn> ListAnnex::columns() const
{
    QList<TableColumn> columns;
    // Money kinds align right, Number centres, and everything else aligns left.
    for (const AnnexField &field : fields())
        columns.append(TableColumn{field.weight, isMoney(field.kind) ? Qt::AlignRight
                                                 : field.kind == AnnexField::Number
                                                     ? Qt::AlignHCenter
                                                     : Qt::AlignLeft});
    return columns;
}

QList<TableLine> ListAnnex::headings() const
{
    QStringList texts;
    for (const AnnexField &field : fields())
        texts << field.heading;
    return {lines::headings(texts)};
}

QStringList ListAnnex::summedFields() const
{
    QStringList summed;
    for (const AnnexField &field : fields())
        if (field.summed)
            summed << field.field;
    return summed;
}

TableLine ListAnnex::lineOf(const Row &row) const
{
    TableLine line;
    for (const AnnexField &field : fields())
        line.cells.append(cellOf(field, row.value(field.field)));
    return line;
}

TableLine ListAnnex::totalLine(const QString &label, const QList<Decimal> &sums) const
{
    const QList<AnnexField> all = fields();
    // The index of the first summed field; it equals all.size() when none is summed.
    qsizetype first = 0;
    while (first < all.size() && !all[first].summed)
        ++first;
    TableLine line;
    // The label spans the columns before the first summed one, but at least one. In annex VI the
    // first summed field is at index 5, so the label spans 5.
    line.cells.append(lines::bold(label, int(std::max<qsizetype>(first, 1))));
    qsizetype sum = 0;
    for (qsizetype i = std::max<qsizetype>(first, 1); i < all.size(); ++i) {
        if (all[i].summed)
            line.cells.append(lines::money(sums.value(sum++)));
        else
            line.cells.append(lines::cell(QString()));
        line.cells.last().bold = true;
    }
    line.ruleAbove = true;
    return line;
}

void ListAnnex::addLevels(SectionBuilder &) const {}

SectionBuilder ListAnnex::builder(const AnnexSelection &) const
{
    // Each group sums totalFields(), and every row prints through lineOf.
    SectionBuilder builder(totalFields(), [this](const Row &row) { return lineOf(row); });
    // Subclass levels are added before the subtotal level.
    addLevels(builder);
    const QStringList keys = subtotalKeys();
    if (!keys.isEmpty()) {
        SectionBuilder::Level level;
        // A group changes when any key field changes; the key is the values joined with '|'.
        level.key = [keys](const Row &row) {
            QStringList parts;
            for (const QString &key : keys)
                parts << row.value(key).toString();
            return parts.join(QLatin1Char('|'));
        };
        level.footer = [this](const SectionBuilder::Group &group) {
            return QList<TableLine>{totalLine(subtotalLabel(), group.sums)};
        };
        builder.addLevel(level);
    }
    return builder;
}

QList<TableLine> ListAnnex::totals(const SectionBuilder::Group &grand) const
{
    return {totalLine(totalLabel(), grand.sums)};
}

void ListAnnex::complete(report::TableReport &report, const AnnexSelection &selection,
                         const AnnexFrame &) const
{
    // The link label is added only when a link group was entered, and then with its code.
    if (!selection.linkGroup.isEmpty())
        report.header.linesAfterTitle.append(QStringLiteral("VINGRUPO = ") + selection.linkGroup +
                                             QStringLiteral(" VINCODIGO = ") + selection.linkCode);
}

} // namespace zolt::annexes
