/*
 * Prints a month's warehouse stock movement per material and destination. query() fetches the
 * month's entries and exits. prepare() adds, through earlier(), each material's quantities moved
 * before the month, and runningBalances() turns them into opening balance, stock and cost per row.
 * Both statements go through filtered(), so the month's rows and the earlier quantities get the
 * same unit or entity filter. columns(), headings() and builder() must stay in step, nine columns
 * each, and complete() finishes the header and the signatures.
 */
#include "annexes/WarehouseFlowAnnex.h"

#include "annexes/AnnexLines.h"
#include "annexes/AnnexReportBuilder.h"

namespace zolt::annexes {

using report::Decimal;
using report::NumberFormat;
using report::SectionBuilder;
using report::TableColumn;
using report::TableLine;

namespace {
Decimal decimal(const Annex::Row &row, const char *name)
{
    return Decimal::fromVariant(row.value(QString::fromLatin1(name)));
}

report::TableCell formatted(const Annex::Row &row, const char *name, const NumberFormat &format)
{
    // A null value prints as an empty cell rather than a formatted zero; the rows without a cost
    // rely on this.
    const QVariant value = row.value(QString::fromLatin1(name));
    return lines::cell(value.isNull() ? QString() : format.format(Decimal::fromVariant(value)));
}
} // namespace

QList<TableColumn> WarehouseFlowAnnex::columns() const
{
    // Nine columns, in the order of headings() and of the cells that builder() produces.
    return {TableColumn{5, Qt::AlignLeft},    TableColumn{1.3, Qt::AlignLeft},
            TableColumn{1.5, Qt::AlignRight}, TableColumn{1.5, Qt::AlignRight},
            TableColumn{1.5, Qt::AlignRight}, TableColumn{1.5, Qt::AlignRight},
            TableColumn{1.5, Qt::AlignRight}, TableColumn{1.7, Qt::AlignRight},
            TableColumn{3.5, Qt::AlignLeft}};
}

QList<TableLine> WarehouseFlowAnnex::headings() const
{
    return {lines::headings({QStringLiteral("Descrição do Material"), QStringLiteral("Unidade"),
                             QStringLiteral("Estoque\nAnterior"), QStringLiteral("Entradas"),
                             QStringLiteral("Saídas"), QStringLiteral("Estoque\nAtual"),
                             QStringLiteral("Custo Médio"), QStringLiteral("Custo Total"),
                             QStringLiteral("Destino")})};
}

AnnexQuery WarehouseFlowAnnex::filtered(const QString &select, const QString &condition,
                                        const QVariantList &values, const AnnexSelection &selection)
{
    AnnexQuery query;
    // The joins to CENTROCUSTO, DESTINO and CADEST are LEFT joins, so an item without a cost
    // centre, destination or catalogue entry still counts, with null names.
    query.sql = select +
                QStringLiteral(" FROM ICADREQ INNER JOIN REQUI ON REQUI.REQUI = ICADREQ.REQUI "
                               "LEFT JOIN CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = ICADREQ.CODCCUSTO "
                               "LEFT JOIN DESTINO ON DESTINO.COD = CENTROCUSTO.DESTINO "
                               "LEFT JOIN CADEST ON CADEST.CADPRO = ICADREQ.CADPRO WHERE ") +
                condition;
    // The caller's values come first because its condition's placeholders come before the filter
    // appended below.
    query.values = values;
    // Option 0 with a unit code limits the items to that destination; option 1 limits them to the
    // entity unless the selection is consolidated; any other case adds no filter.
    if (selection.warehouseOption == 0 && !selection.unitCode.isEmpty()) {
        query.sql += QStringLiteral(" AND CENTROCUSTO.DESTINO = ?");
        query.values << selection.unitCode;
    } else if (selection.warehouseOption == 1 && !selection.consolidated()) {
        query.sql += QStringLiteral(" AND DESTINO.EMPRESA = ?");
        query.values << selection.entity();
    }
    return query;
}

AnnexQuery WarehouseFlowAnnex::query(const AnnexSelection &selection) const
{
    const QDate start = selection.period.monthStart();
    const QDate end = selection.period.DtFim();
    // An item counts when its requisition is flagged as entry or exit and either its DATAE or its
    // DTPAG falls in the month, hence the four values start, end, start, end. The ORDER BY below
    // uses select positions: 3 DISC1, 2 CADPRO, 8 QUAN2, 7 QUAN1, 6 DESTI, so changing the select
    // list shifts them.
    AnnexQuery query = filtered(
        QStringLiteral("SELECT CAST('1' AS INTEGER) GRUPO, ICADREQ.CADPRO, CADEST.DISC1, "
                       "CADEST.UNID1, CENTROCUSTO.CODCCUSTO DESTINO, CENTROCUSTO.DESCR DESTI, "
                       "SUM(ICADREQ.QUAN1) QUAN1, SUM(ICADREQ.QUAN2) QUAN2, "
                       "SUM(ICADREQ.VATO1) VATO1"),
        QStringLiteral("(REQUI.ENTR = 'S' OR REQUI.SAID = 'S') AND "
                       "(REQUI.DATAE BETWEEN ? AND ? OR REQUI.DTPAG BETWEEN ? AND ?)"),
        {start, end, start, end}, selection);
    // A material's rows stay together even when another material has the same description,
    // so that its running balance never mixes with the other's.
    query.sql += QStringLiteral(" GROUP BY ICADREQ.CADPRO, CADEST.DISC1, CADEST.UNID1, "
                                "CENTROCUSTO.CODCCUSTO, CENTROCUSTO.DESCR "
                                "ORDER BY 3, 2, 8, 7, 6");
    return query;
}

// Sums one quantity column, QUAN1 or QUAN2 as prepare() passes it, over items dated before the
// month start by either date, per material code.
QHash<QString, Decimal> WarehouseFlowAnnex::earlier(const QSqlDatabase &db, const char *column,
                                                    const AnnexSelection &selection)
{
    const QDate start = selection.period.monthStart();
    AnnexQuery query = filtered(
        QStringLiteral("SELECT ICADREQ.CADPRO, SUM(ICADREQ.%1) AS QTDE").arg(QLatin1String(column)),
        QStringLiteral("(REQUI.DATAE < ? OR REQUI.DTPAG < ?)"), {start, start}, selection);
    query.sql += QStringLiteral(" GROUP BY ICADREQ.CADPRO");
    // A material with no earlier movement is absent, and QHash::value then returns a
    // default-constructed Decimal for it.
    QHash<QString, Decimal> quantities;
    for (const Annex::Row &row : AnnexReportBuilder::rowsOf(
             db, QStringLiteral("ler o estoque anterior do almoxarifado"), query))
        quantities.insert(row.value(QStringLiteral("CADPRO")).toString(), decimal(row, "QTDE"));
    return quantities;
}

QList<Annex::Row> WarehouseFlowAnnex::prepare(const QSqlDatabase &db,
                                              const AnnexSelection &selection,
                                              QList<Row> rows) const
{
    // Two extra statements run per report, one for earlier entries and one for earlier exits, each
    // with the same filter as the month's rows.
    return runningBalances(std::move(rows), earlier(db, "QUAN1", selection),
                           earlier(db, "QUAN2", selection));
}

QList<Annex::Row> WarehouseFlowAnnex::runningBalances(QList<Row> movement,
                                                      const QHash<QString, Decimal> &earlierEntries,
                                                      const QHash<QString, Decimal> &earlierExits)
{
    // The loop depends on each material's rows being adjacent, as query()'s ORDER BY makes them.
    QString material;
    Decimal balance;
    // first forces the reset on the opening row, even when its CADPRO is empty and so equals the
    // initial material.
    bool first = true;
    for (Row &row : movement) {
        const QString code = row.value(QStringLiteral("CADPRO")).toString();
        // Example: earlier entries 100 and exits 30 open at 70; a row with 10 in and 20 out ends
        // at 60, and the next row of the same material opens at 60.
        if (first || code != material)
            balance = earlierEntries.value(code) - earlierExits.value(code);
        first = false;
        material = code;
        const Decimal entries = decimal(row, "QUAN1");
        const Decimal exits = decimal(row, "QUAN2");
        const Decimal stock = entries + balance - exits;
        row.insert(QStringLiteral("SALDOANT"), balance.toText());
        row.insert(QStringLiteral("ENTRADAS"), entries.toText());
        row.insert(QStringLiteral("SAIDAS"), exits.toText());
        row.insert(QStringLiteral("SALDO"), stock.toText());
        // Costs are filled only when the entries report positive units(); other rows get null
        // costs, printed blank, and dividedBy() never receives those entries.
        if (entries.units() > 0) {
            row.insert(QStringLiteral("CUSTOMEDIO"),
                       decimal(row, "VATO1").dividedBy(entries).toText());
            row.insert(QStringLiteral("CUSTOTOTAL"), decimal(row, "VATO1").toText());
        } else {
            row.insert(QStringLiteral("CUSTOMEDIO"), QVariant());
            row.insert(QStringLiteral("CUSTOTOTAL"), QVariant());
        }
        // The row's stock becomes the next row's opening balance as long as the material stays the
        // same.
        balance = stock;
    }
    return movement;
}

SectionBuilder WarehouseFlowAnnex::builder(const AnnexSelection &) const
{
    // Each row becomes one line whose cells follow columns(); quantities and costs each use their
    // own NumberFormat, and null values print blank through formatted().
    SectionBuilder builder({}, [](const Row &r) {
        TableLine line;
        const NumberFormat quantity = NumberFormat::quantity();
        line.cells = {lines::cell(r.value(QStringLiteral("DISC1")).toString()),
                      lines::cell(r.value(QStringLiteral("UNID1")).toString()),
                      formatted(r, "SALDOANT", quantity),
                      formatted(r, "ENTRADAS", quantity),
                      formatted(r, "SAIDAS", quantity),
                      formatted(r, "SALDO", quantity),
                      formatted(r, "CUSTOMEDIO", NumberFormat::cost()),
                      formatted(r, "CUSTOTOTAL", NumberFormat::cost()),
                      lines::cell(r.value(QStringLiteral("DESTI")).toString())};
        return line;
    });
    builder.setShadeAlternate(true);
    return builder;
}

void WarehouseFlowAnnex::complete(report::TableReport &report, const AnnexSelection &selection,
                                  const AnnexFrame &) const
{
    // The label is written for every option, but the unit name only with option 0, the option that
    // filters by destination.
    report.header.linesAfterTitle.append(
        QStringLiteral("UNIDADE/SETOR: ") +
        (selection.warehouseOption == 0 ? selection.unitName : QString()));
    report.signatureTitle = QStringLiteral("Responsável p/ Almoxarifado");
    // Only the first configured signature is kept, under the warehouse title; with none, the list
    // stays empty.
    if (!report.signatures.isEmpty())
        report.signatures = {report.signatures.first()};
}

} // namespace zolt::annexes
