/*
 * Builds the pieces the check reports share: a document frame with the client header and title, a
 * file name taken from a title, and cells made from query values. Money goes through hundredths,
 * which parses the exact decimal text, so amounts are integers before they are formatted.
 */
#include "sagres/checks/CheckReport.h"

#include <QDate>
#include <cmath>

namespace zolt::sagres {

using report::ReportCell;

report::ReportDocument CheckReport::frame(const report::ReportClient &client, const QString &title,
                                          report::Orientation orientation)
{
    report::ReportDocument document;
    document.orientation = orientation;
    document.header.clientName = client.name;
    document.header.addressLine = client.address;
    // The CNPJ line is left out when the client has none; the year line is always added.
    if (!client.cnpj.isEmpty())
        document.header.lines.append(QStringLiteral("CNPJ: ") + client.cnpj);
    document.header.lines.append(QStringLiteral("Exercício: ") + client.year);
    document.header.title = title;
    return document;
}

QString CheckReport::fileName(const QString &title)
{
    // Example: "A/B: x." becomes "A-B- x" and then "A-B- x.pdf"; simplified() first trims the
    // title and collapses runs of whitespace.
    QString name = title.simplified();
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    for (QChar &c : name) {
        if (forbidden.contains(c) || c.unicode() < 32)
            c = QLatin1Char('-');
    }
    // Trailing dots and spaces are removed, and a name left empty falls back to RELATORIO.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("RELATORIO");
    return name + QStringLiteral(".pdf");
}

ReportCell CheckReport::text(const QVariant &value, int span)
{
    ReportCell cell;
    cell.text = value.toString().trimmed();
    cell.span = span;
    return cell;
}

ReportCell CheckReport::labelled(const QString &label, const QVariant &value, int span, bool wrap)
{
    ReportCell cell = text(value, span);
    cell.label = label;
    cell.wrap = wrap;
    return cell;
}

ReportCell CheckReport::money(const QVariant &value)
{
    return ReportCell::money(hundredths(value));
}

report::ReportRow CheckReport::wideRow(const report::ReportDocument &document, const QString &text,
                                       bool bold)
{
    ReportCell cell;
    cell.text = text;
    // Spans the columns present now, with a minimum of one, so the document's columns must be set
    // before this call.
    cell.span = std::max<int>(1, static_cast<int>(document.columns.size()));
    cell.wrap = true;
    cell.bold = bold;
    return report::ReportRow{QString(), {report::ReportLine{{cell}}}};
}

QString CheckReport::date(const QVariant &value)
{
    const QDate d = value.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// NUMERIC values arrive as exact text ("-1234.5"); doubles are rounded to the hundredth.
qint64 CheckReport::hundredths(const QVariant &value)
{
    if (value.isNull())
        return 0;
    const QString text = value.toString().trimmed();
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const int point = digits.indexOf(QLatin1Char('.'));
    bool ok = true;
    // Example: "-1234.5" gives whole 1234 and fraction "5", padded to "50", for a result of
    // -123450.
    const qint64 whole = (point < 0 ? digits : digits.left(point)).toLongLong(&ok);
    // Text that is not plain digits, or that uses an exponent, falls back to the double value
    // rounded to the nearest hundredth.
    if (!ok || digits.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return std::llround(value.toDouble() * 100);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // Digits beyond the second are cut, not rounded: "12.349" gives 1234.
    fraction = (fraction + QStringLiteral("00")).left(2);
    const qint64 result = whole * 100 + fraction.toLongLong();
    return negative ? -result : result;
}

} // namespace zolt::sagres
