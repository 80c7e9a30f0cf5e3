/*
 * Builds annex X: one row per decree dated between 1 January and the month's end, with its
 * supplements split by source of funds, plus header lines and a closing total read apart from the
 * rows. query() joins each decree to its sums from DESALD, grouped by decree and limited by date
 * and entity. rowStep() then adds the four source columns into VALOR on every row. summarize()
 * reads the forecast revenue and the first budget-law row for the header, and calls the static
 * supplemented() for the total line.
 */
#include "annexes/AdditionalCreditsAnnex.h"

#include "annexes/AnnexConditions.h"
#include "annexes/AnnexLines.h"
#include "annexes/AnnexReportBuilder.h"
#include "data/SqlGateway.h"

namespace zolt::annexes {

using report::Decimal;
using report::NumberFormat;
using report::TableLine;

namespace {
// The four source aliases of query(). rowStep() sums exactly these into VALOR, so a new source
// column must be listed here as well.
const char *const kSources[] = {"SUPERAVIT", "EXCESSOARR", "ANULACAO", "OPERACAO"};

// Reads a single-value statement as a Decimal. Every statement passed here wraps its sum in
// COALESCE, so an empty set comes back as 0 rather than null.
Decimal sumOf(const QSqlDatabase &db, const QString &purpose, const AnnexQuery &query)
{
    return Decimal::fromVariant(data::SqlGateway::scalar(db, purpose, query.sql, query.values));
}

// value × percent / 100 to the cent, for the printed limit of the law.
Decimal percentOf(const Decimal &value, const Decimal &percent)
{
    // Goes through double and two-decimal text: 1234567.89 at 15 percent gives 185185.1835,
    // printed as "185185.18".
    return Decimal::fromText(
        QString::number(value.toDouble() * percent.toDouble() / 100.0, 'f', 2));
}
} // namespace

QList<AnnexField> AdditionalCreditsAnnex::fields() const
{
    using F = AnnexField;
    // Nine fields, in the order of the heading groups: law number and date, decree number and
    // date, the total, then the four sources in kSources' order.
    return {
        {QStringLiteral("Nº"), QStringLiteral("LEI"), 1},
        {QStringLiteral("DATA"), QStringLiteral("DTLEI"), 1.2, F::Date},
        {QStringLiteral("Nº"), QStringLiteral("DECRETO"), 1},
        {QStringLiteral("DATA"), QStringLiteral("DTLAN"), 1.2, F::Date},
        {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 1.6, F::Money, true},
        {QStringLiteral("SUPERAVIT\nFINANCEIRO"), QStringLiteral("SUPERAVIT"), 1.6, F::Money, true},
        {QStringLiteral("EXCESSO DE \nARRECADAÇÃO"), QStringLiteral("EXCESSOARR"), 1.6, F::Money,
         true},
        {QStringLiteral("ANULAÇÃO\nDOTAÇÃO"), QStringLiteral("ANULACAO"), 1.6, F::Money, true},
        {QStringLiteral("OPERAÇÃO DE\nCRÉDITO"), QStringLiteral("OPERACAO"), 1.6, F::Money, true}};
}

QList<TableLine> AdditionalCreditsAnnex::headings() const
{
    TableLine top;
    // The spans 2 + 2 + 1 + 4 cover the nine fields: LEI and DECRETO over their number and date,
    // CRÉDITOS ADICIONAIS over VALOR, and FONTE DE RECURSO over the four sources.
    top.cells = {lines::bold(QStringLiteral("LEI"), 2), lines::bold(QStringLiteral("DECRETO"), 2),
                 lines::bold(QStringLiteral("CRÉDITOS ADICIONAIS")),
                 lines::bold(QStringLiteral("FONTE DE RECURSO - R$"), 4)};
    for (report::TableCell &cell : top.cells)
        cell.alignment = Qt::AlignHCenter;
    // Only the first of the base class's heading lines is kept, placed under the grouping line.
    return {top, ListAnnex::headings().first()};
}

AnnexQuery AdditionalCreditsAnnex::query(const AnnexSelection &selection) const
{
    const QDate start = yearStart(selection);
    const QDate end = selection.period.DtFim();
    AnnexQuery query;
    // Each IE code feeds one source: 3 and 5 go to superavit, 2 to excess revenue, 1 (only
    // positive values) to cancelled allocations, and 4 to credit operations. The LEFT JOIN keeps
    // decrees that have no matching DESALD rows, and COALESCE turns their sums into zeros.
    query.sql = QStringLiteral(
        "SELECT C.LEI, C.DTLEI, C.DECRETO, C.DTLAN, COALESCE(S.SUPER, 0) AS SUPERAVIT, "
        "COALESCE(S.EXCESSO, 0) AS EXCESSOARR, COALESCE(S.ANULACAO, 0) AS ANULACAO, "
        "COALESCE(S.CREDITO, 0) AS OPERACAO FROM CADDECRETO C LEFT JOIN ("
        "SELECT A.DECRETO, SUM(IIF(A.IE IN (3, 5), A.VALOR, 0)) AS SUPER, "
        "SUM(IIF(A.IE = 2, A.VALOR, 0)) AS EXCESSO, "
        "SUM(IIF(A.IE = 1 AND A.VALOR > 0, A.VALOR, 0)) AS ANULACAO, "
        "SUM(IIF(A.IE = 4, A.VALOR, 0)) AS CREDITO "
        "FROM DESALD A INNER JOIN DESDIS D ON D.FICHA = A.FICHA WHERE 1 = 1");
    // These conditions go inside the subquery before GROUP BY, so their values are bound before
    // the outer date range. Appending in text order keeps each value on its own placeholder.
    conditions::between(query, QStringLiteral("A.DTLAN"), start, end);
    conditions::entity(query, selection, QStringLiteral("D.EMPRESA"));
    query.sql += QStringLiteral(" GROUP BY A.DECRETO) S ON S.DECRETO = C.DECRETO WHERE 1 = 1");
    // The outer range lists decrees dated in the period. The entity limits only the sums, so a
    // decree of another entity still shows, with zeros.
    conditions::between(query, QStringLiteral("C.DTLAN"), start, end);
    query.sql += QStringLiteral(" ORDER BY C.DTLAN, C.DECRETO");
    return query;
}

std::function<void(Annex::Row &)> AdditionalCreditsAnnex::rowStep(const QSqlDatabase &,
                                                                  const AnnexSelection &) const
{
    // With 1000.00 of superavit and 250.00 of cancellation, VALOR becomes "1250.00". The query's
    // COALESCE keeps every source non-null.
    return [](Row &row) {
        Decimal total;
        for (const char *source : kSources)
            total += Decimal::fromVariant(row.value(QLatin1String(source)));
        row.insert(QStringLiteral("VALOR"), total.toText());
    };
}

AdditionalCreditsAnnex::Supplemented
AdditionalCreditsAnnex::supplemented(const QSqlDatabase &db, const AnnexSelection &selection)
{
    // The entity chosen restricts this total as it does the decrees' sums, and the sources'
    // condition is one alternative among the other conditions, not beside them.
    AnnexQuery amount;
    // Sums positive values of IE 1 to 5 on allocations with DOTAC above zero or CREDITO 'OR',
    // counting only decrees of the year whose LEI is the first PARAMORC row's law.
    amount.sql = QStringLiteral(
        "SELECT COALESCE(SUM(A.VALOR), 0) FROM DESALD A INNER JOIN DESDIS D ON D.FICHA = A.FICHA "
        "WHERE A.VALOR > 0.00 AND A.IE IN (1, 2, 3, 4, 5) "
        "AND (D.DOTAC > 0 OR D.CREDITO = 'OR') "
        "AND A.DECRETO IN (SELECT C.DECRETO FROM CADDECRETO C WHERE C.DTLAN BETWEEN ? AND ? "
        "AND C.LEI = (SELECT FIRST 1 P.LEI FROM PARAMORC P))");
    // The subquery's two placeholders come first in the text, so they are bound here before
    // between() and entity() append theirs.
    amount.values = {yearStart(selection), selection.period.DtFim()};
    conditions::between(amount, QStringLiteral("A.DTLAN"), yearStart(selection),
                        selection.period.DtFim());
    conditions::entity(amount, selection, QStringLiteral("D.EMPRESA"));
    AnnexQuery allocated;
    // The percentage's base: every allocation of the entity, or of all entities when consolidated,
    // with no date limit.
    allocated.sql = QStringLiteral("SELECT COALESCE(SUM(D.DOTAC), 0) FROM DESDIS D WHERE 1 = 1");
    conditions::entity(allocated, selection, QStringLiteral("D.EMPRESA"));
    Supplemented result;
    result.amount = sumOf(db, QStringLiteral("somar os créditos suplementados"), amount);
    const Decimal allocations = sumOf(db, QStringLiteral("somar as dotações"), allocated);
    // Three places, as the court's form prints the percentage.
    const double percent =
        allocations.isZero() ? 0.0 : result.amount.toDouble() * 100.0 / allocations.toDouble();
    // 150000 supplemented over 1200000 allocated gives 12.5, printed as "12.500". With no
    // allocations the percentage is 0.000 instead of a division by zero.
    result.percent = Decimal::fromText(QString::number(percent, 'f', 3));
    return result;
}

void AdditionalCreditsAnnex::summarize(const QSqlDatabase &db, const AnnexSelection &selection,
                                       report::TableReport &report) const
{
    AnnexQuery forecast;
    // The revenue forecast is the entity's whole TOTOR, with no date limit.
    forecast.sql = QStringLiteral("SELECT COALESCE(SUM(R.TOTOR), 0) FROM RECDIS R WHERE 1 = 1");
    conditions::entity(forecast, selection, QStringLiteral("R.EMPRESA"));
    const Decimal revenue = sumOf(db, QStringLiteral("somar a receita prevista"), forecast);
    // Reads only the first PARAMORC row, the same row that supplemented() takes its law from.
    const QList<Row> law = AnnexReportBuilder::rowsOf(
        db, QStringLiteral("ler a lei orçamentária"),
        {QStringLiteral("SELECT FIRST 1 LEI, DTLEI, PERCE FROM PARAMORC"), {}});
    // With no PARAMORC row, an empty row is read instead. The law line then has an empty number
    // and date, and the percentage line ends after its colon.
    const Row none;
    const Row &row = law.isEmpty() ? none : law.first();
    const NumberFormat money = NumberFormat::money();
    const QDate lawDate = row.value(QStringLiteral("DTLEI")).toDate();
    const Decimal percent = Decimal::fromVariant(row.value(QStringLiteral("PERCE")));
    report.header.linesAfterTitle
        << QStringLiteral("RECEITA PREVISTA:  R$ ") + money.format(revenue)
        << QStringLiteral("LEI ORÇAMENTÁRIA Nº ") +
               row.value(QStringLiteral("LEI")).toString().trimmed() + QStringLiteral(" DE ") +
               (lawDate.isValid() ? lawDate.toString(QStringLiteral("dd/MM/yyyy")) : QString())
        << QStringLiteral("PERCENTUAL AUTORIZADO NA LEI ORÇAMENTÁRIA PARA SUPLEMENTAÇÃO: ") +
               (law.isEmpty()
                    ? QString()
                    : NumberFormat::cost().format(percent) + QStringLiteral("%   ( ") +
                          money.format(percentOf(revenue, percent)) + QStringLiteral(" )"));
    const Supplemented total = supplemented(db, selection);
    TableLine line;
    // A single bold cell spanning all nine fields.
    line.cells = {lines::bold(QStringLiteral("TOTAL SUPLEMENTADO SOBRE A LEI ORÇAMENTÁRIA: ") +
                                  money.format(total.amount) + QStringLiteral("  ( ") +
                                  NumberFormat::cost().format(total.percent) +
                                  QStringLiteral("% )"),
                              int(fields().size()))};
    report.totals.append(line);
}

} // namespace zolt::annexes
