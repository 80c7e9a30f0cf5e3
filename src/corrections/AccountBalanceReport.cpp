/*
 * Builds the printed list of the balance window from the rows of AccountBalanceCheck. The header
 * carries the client, a fixed title, and lines naming the account and the entity scope. Each row
 * becomes one report line of five cells. Amounts are converted from exact decimal text to
 * hundredths for ReportCell::money, so no floating point is involved. The total row is set apart
 * by a bold account cell.
 */
#include "corrections/AccountBalanceReport.h"

namespace zolt::corrections {

namespace {

// Hundredths of an exact decimal text ("-1234.5" gives -123450); none for an empty text.
std::optional<qint64> hundredths(const QString &decimal)
{
    // Fraction is truncated to two digits: "12.345" gives 1200 + 34 = 1234. The sign is applied
    // after the sum, so "-0.5" gives -50 even though its whole part is 0.
    QString text = decimal.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    QString fraction = text.section(QLatin1Char('.'), 1, 1).left(2);
    while (fraction.size() < 2)
        fraction += QLatin1Char('0');
    const qint64 value =
        text.section(QLatin1Char('.'), 0, 0).toLongLong() * 100 + fraction.toLongLong();
    return negative ? -value : value;
}

report::ReportCell amount(const QString &decimal)
{
    const std::optional<qint64> value = hundredths(decimal);
    // An empty text becomes a default cell rather than a zero amount, so a missing sum prints
    // blank instead of 0,00.
    return value ? report::ReportCell::money(*value) : report::ReportCell{};
}

} // namespace

report::ReportDocument accountBalanceReport(const QList<AccountBalanceCheck::Row> &rows,
                                            const AccountBalanceHeading &heading)
{
    report::ReportDocument document;
    document.header.clientName = heading.client.name;
    document.header.addressLine = heading.client.address;
    document.header.title =
        QStringLiteral("ANÁLISE DA CONTA CONTÁBIL MÊS A MÊS CONFORME DIÁRIO/RAZÃO");
    // A printout must say which account of which entity it shows, or it proves nothing.
    const QString title = heading.accountTitle.trimmed();
    document.header.lines << QStringLiteral("CONTA: ") + heading.account.trimmed() +
                                 (title.isEmpty() ? QString() : QStringLiteral(" - ") + title);
    // An empty entity, unit "X" and consolidated give "TODAS AS ENTIDADES   UNIDADE GESTORA: X
    // (DADOS CONSOLIDADOS)".
    QString entity = heading.entity.trimmed().isEmpty() ? QStringLiteral("TODAS AS ENTIDADES")
                                                        : heading.entity.trimmed();
    if (!heading.unit.trimmed().isEmpty())
        entity += QStringLiteral("   UNIDADE GESTORA: ") + heading.unit.trimmed();
    if (heading.consolidated)
        entity += QStringLiteral("   (DADOS CONSOLIDADOS)");
    document.header.lines << QStringLiteral("ENTIDADE: ") + entity;
    // Column order matches the five cells appended for each row below.
    document.columns = {{QStringLiteral("Movimento"), 1, Qt::AlignLeft, false},
                        {QStringLiteral("Conta Contábel"), 2, Qt::AlignLeft, false},
                        {QStringLiteral("Total Débito"), 2, Qt::AlignRight, false},
                        {QStringLiteral("Total Crédito"), 2, Qt::AlignRight, false},
                        {QStringLiteral("Saldo"), 2, Qt::AlignRight, false}};
    document.ruleBetweenRows = true;
    for (const AccountBalanceCheck::Row &row : rows) {
        report::ReportCell period;
        // The total's movimento is null, so its period cell is empty.
        period.text = row.movimento.toString();
        report::ReportCell account;
        account.text = row.balco.trimmed();
        // Only group 2, the total row, is bold.
        account.bold = row.grupo == 2;
        report::ReportLine line;
        line.cells << period << account << amount(row.debit) << amount(row.credi)
                   << amount(row.accountBalance);
        document.rows.append(report::ReportRow{QString(), {line}});
    }
    return document;
}

} // namespace zolt::corrections
