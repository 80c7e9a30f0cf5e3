#pragma once

#include "report/Decimal.h"
#include "report/NumberFormat.h"
#include "report/TableReport.h"

#include <QStringList>
#include <QVariant>

namespace zolt::annexes {

// Small helpers the annexes build their lines with.
namespace lines {

report::TableCell cell(const QString &text, int span = 1);
report::TableCell bold(const QString &text, int span = 1);
report::TableCell money(const QVariant &value, bool blankWhenZero = false);
report::TableCell money(const report::Decimal &value, bool blankWhenZero = false);
report::TableCell date(const QVariant &value);
// One line of plain cells.
report::TableLine of(const QStringList &texts);
// Headings: each text one cell ("Nº do\nEmpenho" breaks), bold.
report::TableLine headings(const QStringList &texts);
// A line with one bold text over the whole width.
report::TableLine banner(const QString &text, int columns);

} // namespace lines

} // namespace zolt::annexes
