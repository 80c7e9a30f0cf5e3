/*
 * Small builders that turn texts, amounts and dates into report cells and lines, so that every
 * annex formats money, dates, headings and banners the same way.
 */
#include "annexes/AnnexLines.h"

#include <QDate>

namespace zolt::annexes::lines {

report::TableCell cell(const QString &text, int span)
{
    return report::TableCell::spanning(text, span);
}

report::TableCell bold(const QString &text, int span)
{
    return report::TableCell::spanning(text, span, true);
}

report::TableCell money(const report::Decimal &value, bool blankWhenZero)
{
    // blankWhenZero picks a money format that prints nothing for zero instead of a formatted zero
    // amount.
    const report::NumberFormat format = blankWhenZero
                                            ? report::NumberFormat::money().blankWhenZero()
                                            : report::NumberFormat::money();
    return cell(format.format(value));
}

report::TableCell money(const QVariant &value, bool blankWhenZero)
{
    // The QVariant overload only converts through Decimal::fromVariant and defers to the Decimal
    // one.
    return money(report::Decimal::fromVariant(value), blankWhenZero);
}

report::TableCell date(const QVariant &value)
{
    // A null or non-date value gives an invalid QDate and so an empty cell; a valid one prints as
    // day/month/year with two-digit day and month, for example "05/03/…".
    const QDate day = value.toDate();
    return cell(day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

report::TableLine of(const QStringList &texts)
{
    report::TableLine line;
    // Each text becomes its own single-column plain cell, in order.
    for (const QString &text : texts)
        line.cells.append(cell(text));
    return line;
}

report::TableLine headings(const QStringList &texts)
{
    report::TableLine line;
    for (const QString &text : texts)
        line.cells.append(bold(text));
    return line;
}

// One bold cell whose span is the given column count, so the text runs across the whole table.
report::TableLine banner(const QString &text, int columns)
{
    report::TableLine line;
    line.cells.append(bold(text, columns));
    return line;
}

} // namespace zolt::annexes::lines
