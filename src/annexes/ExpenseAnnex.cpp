/*
 * Builds annex VI in two stages. query() returns the programme lines: allocations grouped by unit,
 * function, subfunction, programme, project/activity and element, with their summed allocation.
 * prepare() then runs one grouped statement per movement source, matches the sums to the lines in
 * memory through a text key of six columns, and calls derive() for the balance columns. The
 * kMovements table ties each of the twelve movement columns to its source, value, sign condition
 * and span. sumsOf and correlatedQuery both walk that table, so their column sets agree.
 * correlatedQuery builds the same result as one statement of correlated subqueries.
 */
#include "annexes/ExpenseAnnex.h"

#include "annexes/AnnexConditions.h"
#include "annexes/AnnexLines.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"

#include <QSqlField>
#include <QSqlRecord>

namespace zolt::annexes {

using report::Decimal;
using report::SectionBuilder;
using report::TableLine;

namespace {
// The columns that tie a movement to a programme line (those of the movement's allocation).
const char *const kKey[] = {"CODLO", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "CATEC"};

// Joins the kKey columns under an alias in table order; for example, "DD" gives "DD.CODLO,
// DD.FUNCAO, …, DD.CATEC". sumsOf relies on this order to read the first six result columns as the
// key.
QString keyColumns(const QString &alias)
{
    QStringList columns;
    for (const char *column : kKey)
        columns << alias + QLatin1Char('.') + QLatin1String(column);
    return columns.join(QStringLiteral(", "));
}

// The key of a line; empty when a part is null, which no movement matches.
QString keyOf(const QList<QVariant> &parts)
{
    // Both sides of the match, the summed results and the programme lines, build their key here. A
    // line and its sums meet only if each part renders the same text.
    QStringList texts;
    for (const QVariant &part : parts) {
        if (part.isNull())
            return QString();
        texts << part.toString();
    }
    // Parts are joined with '|' in kKey order.
    return texts.join(QLatin1Char('|'));
}

// The movements summed per line. Each sum is taken within the working year up to the month's
// end (the database holds earlier years' commitments once payables are carried over), before
// the month, in it, or up to its end.
enum class Span { Before, Month, UpTo };

} // namespace

// A movement table with its allocation join and the date column its spans filter on.
struct ExpenseAnnex::Source
{
    const char *from; // the movement joined to its allocation DD, with its fixed conditions
    // The date column used for the period bounds and for the Before/Month comparisons.
    const char *date;
};

namespace {
using Source = ExpenseAnnex::Source;

// Every from text ends inside a WHERE clause, so condition helpers and correlatedQuery can append
// with AND.
const Source kChanges{"DESALD A INNER JOIN DESDIS DD ON DD.FICHA = A.FICHA WHERE 1 = 1", "A.DTLAN"};
const Source kCommitments{"DESPES E INNER JOIN DESDIS DD ON DD.FICHA = E.FICHA WHERE 1 = 1",
                          "E.DATAE"};
// Liquidations exclude allocations of organ '99'.
const Source kLiquidations{"VIEWLIQ L LEFT JOIN DESPES E ON E.PKEMP = L.PKEMP INNER JOIN DESDIS "
                           "DD ON DD.FICHA = E.FICHA WHERE DD.ORGAO <> '99'",
                           "L.DATAE"};
// Payments count only allocations with EXTRA = 'N' and commitments with a positive value.
const Source kPayments{"RATEIO_PAGAMENTO P INNER JOIN DESPES E ON E.PKEMP = P.PKEMP INNER JOIN "
                       "DESDIS DD ON DD.FICHA = E.FICHA WHERE DD.EXTRA = 'N' AND E.VADEM > 0",
                       "P.DTLAN"};

// One summed column: its result name, its source, the expression summed, a sign filter and a span.
struct Movement
{
    // The result column name, also the row field prepare writes.
    const char *field;
    const Source *source;
    const char *value;
    const char *condition;
    Span span;
};

// The order matters: for each source, sumsOf emits its sums in this order and prepare names them
// in this same order. Changes are split by sign, before the month and in it. Commitments are split
// by sign, in the month and up to it.
const Movement kMovements[] = {
    {"SUPLEPOSANT", &kChanges, "A.VALOR", "A.VALOR > 0", Span::Before},
    {"SUPLENEGANT", &kChanges, "A.VALOR", "A.VALOR < 0", Span::Before},
    {"SUPLEPOSMES", &kChanges, "A.VALOR", "A.VALOR > 0", Span::Month},
    {"SUPLENEGMES", &kChanges, "A.VALOR", "A.VALOR < 0", Span::Month},
    {"EMPMES", &kCommitments, "E.VADEM", "E.VADEM > 0", Span::Month},
    {"EMPACU", &kCommitments, "E.VADEM", "E.VADEM > 0", Span::UpTo},
    {"EMPANUMES", &kCommitments, "E.VADEM", "E.VADEM < 0", Span::Month},
    {"EMPANUACU", &kCommitments, "E.VADEM", "E.VADEM < 0", Span::UpTo},
    {"EMPLIQMES", &kLiquidations, "L.VADEM", "1 = 1", Span::Month},
    {"EMPLIQACU", &kLiquidations, "L.VADEM", "1 = 1", Span::UpTo},
    {"EMPPAGMES", &kPayments, "P.VALOR", "1 = 1", Span::Month},
    {"EMPPAGACU", &kPayments, "P.VALOR", "1 = 1", Span::UpTo},
};

struct Dates
{
    QDate yearStart;
    QDate monthStart;
    QDate monthEnd;
};

// For month 3 of year Y: yearStart is 1 January Y, monthStart is the first day of month 3, and
// monthEnd is the period's end date.
Dates datesOf(const AnnexSelection &selection)
{
    return {QDate(selection.period.year(), 1, 1), selection.period.monthStart(),
            selection.period.DtFim()};
}

// The movements of the entity and link chosen only, as the lines they are summed on.
void restrict(AnnexQuery &query, const AnnexSelection &selection)
{
    // The conditions test the allocation DD that every source joins, so the movements are filtered
    // like the lines they are summed on.
    conditions::link(query, selection, QStringLiteral("DD.VINGRUPO"),
                     QStringLiteral("DD.VINCODIGO"), conditions::EmptyGroup::TakesAll);
    conditions::entity(query, selection, QStringLiteral("DD.EMPRESA"));
}

Decimal value(const Annex::Row &row, const QString &field)
{
    return Decimal::fromVariant(row.value(field));
}
} // namespace

// Same names and order as kMovements.
QStringList ExpenseAnnex::movementFields()
{
    return {
        QStringLiteral("SUPLEPOSANT"), QStringLiteral("SUPLENEGANT"), QStringLiteral("SUPLEPOSMES"),
        QStringLiteral("SUPLENEGMES"), QStringLiteral("EMPMES"),      QStringLiteral("EMPACU"),
        QStringLiteral("EMPANUMES"),   QStringLiteral("EMPANUACU"),   QStringLiteral("EMPLIQMES"),
        QStringLiteral("EMPLIQACU"),   QStringLiteral("EMPPAGMES"),   QStringLiteral("EMPPAGACU")};
}

QList<AnnexField> ExpenseAnnex::fields() const
{
    using F = AnnexField;
    // Every amount column has weight 1.45, is Money and is summed, so the total lines carry all
    // twelve.
    const auto amount = [](const char *heading, const char *field) {
        return AnnexField{QString::fromUtf8(heading), QString::fromLatin1(field), 1.45, F::Money,
                          true};
    };
    // Five key columns and twelve amounts make the seventeen columns the unit header spans (12 +
    // 5).
    return {{QStringLiteral("Fun."), QStringLiteral("FUNCAO"), 0.45},
            {QStringLiteral("Sub."), QStringLiteral("SUBFUNCAO"), 0.5},
            {QStringLiteral("Prog."), QStringLiteral("PROGRAMA"), 0.6},
            {QStringLiteral("P/A"), QStringLiteral("PROJATIV"), 0.55},
            {QStringLiteral("Elemento"), QStringLiteral("CATEC"), 1.25},
            amount("Total de\nCréditos\nDisponíveis", "DOTACAOATU"),
            amount("Suplemen\n-tação ou\nAnulação", "SUPLEMENTACAO"),
            amount("No Mês", "EMPMES"),
            amount("Até o Mês", "EMPACU"),
            amount("No Mês", "EMPANUMES"),
            amount("Até o Mês", "EMPANUACU"),
            amount("No Mês", "EMPLIQMES"),
            amount("Até o Mês", "EMPLIQACU"),
            amount("Saldo dos\nCréditos\nDisponíveis", "SALDODISPONIVEL"),
            amount("No Mês", "EMPPAGMES"),
            amount("Até o Mês", "EMPPAGACU"),
            amount("Saldo do\nEmpenho ou\nRestos à Pagar", "RESTOSPAGAR")};
}

QList<TableLine> ExpenseAnnex::headings() const
{
    TableLine top;
    // The spans line up with the columns: 7 over the key and credit columns, 2 over each
    // month/up-to pair, and a single blank over the credits balance.
    top.cells = {lines::bold(QString(), 7),
                 lines::bold(QStringLiteral("Despesa Empenhada"), 2),
                 lines::bold(QStringLiteral("Despesa Anulada"), 2),
                 lines::bold(QStringLiteral("Despesa Liquidada"), 2),
                 lines::bold(QString()),
                 lines::bold(QStringLiteral("Despesa Paga"), 2)};
    for (report::TableCell &cell : top.cells)
        cell.alignment = Qt::AlignHCenter;
    return {top, ListAnnex::headings().first()};
}

AnnexQuery ExpenseAnnex::query(const AnnexSelection &selection) const
{
    AnnexQuery query;
    // ORGAO is PODER concatenated with ORGAO. DOTAC sums all allocations sharing the grouped
    // columns, and lines without CFPRO are left out.
    query.sql = QStringLiteral(
        "SELECT XX.CODLO, XX.PODER, TP.NOME AS NOMEPODER, XX.PODER || XX.ORGAO AS ORGAO, "
        "TG.NOME AS NOMEORGAO, XX.UNIDADE, TU.NOME AS NOMEUNIDADE, XX.FUNCAO, XX.PROJATIV, "
        "XX.CFPRO, XX.SUBFUNCAO, XX.PROGRAMA, XX.CATEC, SUM(XX.DOTAC) AS DOTAC "
        "FROM DESDIS XX INNER JOIN TABPODER TP ON TP.PODER = XX.PODER "
        "INNER JOIN TABORGAO TG ON TG.ORGAO = XX.ORGAO AND TG.PODER = XX.PODER "
        "INNER JOIN TABUNIDADE TU ON TU.CODLO = XX.CODLO WHERE XX.CFPRO IS NOT NULL");
    conditions::link(query, selection, QStringLiteral("XX.VINGRUPO"),
                     QStringLiteral("XX.VINCODIGO"), conditions::EmptyGroup::TakesAll);
    conditions::entity(query, selection, QStringLiteral("XX.EMPRESA"));
    // The unit comes first in the ORDER BY, so lines of one budget unit come together for the unit
    // level keyed on CODLO.
    query.sql += QStringLiteral(
        " GROUP BY XX.CODLO, XX.PODER, TP.NOME, XX.PODER || XX.ORGAO, TG.NOME, XX.UNIDADE, "
        "TU.NOME, XX.FUNCAO, XX.PROJATIV, XX.CFPRO, XX.SUBFUNCAO, XX.PROGRAMA, XX.CATEC "
        "ORDER BY XX.CODLO, XX.CFPRO, XX.CATEC");
    return query;
}

QHash<QString, QList<Decimal>>
ExpenseAnnex::sumsOf(const QSqlDatabase &db, const AnnexSelection &selection, const Source &source)
{
    // Sources are matched by address, so the argument has to be one of the k… Source objects
    // themselves, as prepare passes them.
    const Source *from = &source;
    const Dates dates = datesOf(selection);
    AnnexQuery query;
    QStringList sums;
    for (const Movement &movement : kMovements) {
        if (movement.source != from)
            continue;
        QString condition = QLatin1String(movement.condition);
        // UpTo needs no extra test, because the WHERE below already bounds yearStart to monthEnd.
        // Before adds date < monthStart and Month adds date >= monthStart. Each adds one
        // monthStart value, in select-list order, ahead of the WHERE's values.
        if (movement.span != Span::UpTo) {
            condition +=
                QStringLiteral(" AND ") + QLatin1String(from->date) +
                (movement.span == Span::Before ? QStringLiteral(" < ?") : QStringLiteral(" >= ?"));
            query.values << dates.monthStart;
        }
        // For example, the first change gives "SUM(IIF(A.VALOR > 0 AND A.DTLAN < ?, A.VALOR, 0))".
        sums << QStringLiteral("SUM(IIF(%1, %2, 0))").arg(condition, QLatin1String(movement.value));
    }
    query.sql = QStringLiteral("SELECT ") + keyColumns(QStringLiteral("DD")) +
                QStringLiteral(", ") + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                QLatin1String(from->from);
    // Appended after the WHERE, so these values follow the select list's monthStart values.
    conditions::between(query, QLatin1String(from->date), dates.yearStart, dates.monthEnd);
    restrict(query, selection);
    // One result row per distinct key, with the key columns first and then the sums in table
    // order.
    query.sql += QStringLiteral(" GROUP BY ") + keyColumns(QStringLiteral("DD"));

    QHash<QString, QList<Decimal>> byKey;
    const int keys = int(std::size(kKey));
    const QString purpose = QStringLiteral("somar a execução da despesa");
    QSqlQuery result = data::SqlGateway::run(db, purpose, query.sql, query.values);
    // The record once: the driver describes the statement again each time it is asked for it.
    const QSqlRecord record = result.record();
    while (result.next()) {
        QList<QVariant> parts;
        // Key parts are normalized by their field's type before they become key text.
        for (int i = 0; i < keys; ++i)
            parts << data::SqlValue::normalized(record.field(i), result.value(i));
        const QString key = keyOf(parts);
        if (key.isEmpty())
            continue; // a null part matches no line
        // byKey creates an empty entry on first sight. resize gives it one slot per sum, and +=
        // adds up any result rows whose key text coincides.
        QList<Decimal> &values = byKey[key];
        values.resize(sums.size());
        for (int i = 0; i < sums.size(); ++i)
            values[i] += Decimal::fromVariant(result.value(keys + i));
    }
    // Read errors are checked only after the loop ends.
    data::SqlGateway::checkAfterRead(result, purpose);
    return byKey;
}

QList<Annex::Row> ExpenseAnnex::prepare(const QSqlDatabase &db, const AnnexSelection &selection,
                                        QList<Row> rows) const
{
    // Four statements in all, one per source, each grouped by line key. A line with no movements
    // finds no entry, and values.value(i) then yields a default-constructed Decimal.
    for (const Source *source : {&kChanges, &kCommitments, &kLiquidations, &kPayments}) {
        const QHash<QString, QList<Decimal>> sums = sumsOf(db, selection, *source);
        QStringList fields;
        for (const Movement &movement : kMovements)
            if (movement.source == source)
                fields << QLatin1String(movement.field);
        for (Row &row : rows) {
            QList<QVariant> parts;
            for (const char *column : kKey)
                parts << row.value(QLatin1String(column));
            const QList<Decimal> values = sums.value(keyOf(parts));
            for (qsizetype i = 0; i < fields.size(); ++i)
                row.insert(fields[i], values.value(i).toText());
        }
    }
    // derive runs only after all four sources, since it reads columns from every one of them.
    for (Row &row : rows)
        derive(row);
    return rows;
}

void ExpenseAnnex::derive(Row &line)
{
    // Allocation plus the changes before the month. Negative changes are summed with their sign,
    // so for example 1000 + 200 + (-50) = 1150.
    const Decimal dotacao = value(line, QStringLiteral("DOTAC")) +
                            value(line, QStringLiteral("SUPLEPOSANT")) +
                            value(line, QStringLiteral("SUPLENEGANT"));
    // The month's net change; for example, 100 + (-30) = 70.
    const Decimal supplements =
        value(line, QStringLiteral("SUPLEPOSMES")) + value(line, QStringLiteral("SUPLENEGMES"));
    const Decimal committed = value(line, QStringLiteral("EMPACU"));
    const Decimal annulled = value(line, QStringLiteral("EMPANUACU"));
    const Decimal paid = value(line, QStringLiteral("EMPPAGACU"));
    line.insert(QStringLiteral("DOTACAOATU"), dotacao.toText());
    line.insert(QStringLiteral("SUPLEMENTACAO"), supplements.toText());
    // Committed annulments are summed from negative values, so subtracting them adds back. For
    // example, 1150 + 70 - 600 - (-20) = 640.
    line.insert(QStringLiteral("SALDODISPONIVEL"),
                (dotacao + supplements - committed - annulled).toText());
    // Annulments are stored negative: then they lower what is left to pay.
    line.insert(QStringLiteral("RESTOSPAGAR"),
                (annulled.units() > 0 ? committed - annulled - paid : committed + annulled - paid)
                    .toText());
}

void ExpenseAnnex::complete(report::TableReport &report, const AnnexSelection &selection,
                            const AnnexFrame &frame) const
{
    // Set before the base step, which only adds the link label.
    report.fontSize = 6;
    ListAnnex::complete(report, selection, frame);
}

void ExpenseAnnex::addLevels(SectionBuilder &builder) const
{
    SectionBuilder::Level unit;
    // The header's cells span 12 + 5, which covers the seventeen columns.
    unit.key = [](const Row &row) { return row.value(QStringLiteral("CODLO")).toString(); };
    unit.newPage = true;
    unit.header = [](const SectionBuilder::Group &group) {
        TableLine line;
        line.cells = {
            lines::bold(QStringLiteral("Unidade Orçamentária: ") +
                            group.first->value(QStringLiteral("NOMEUNIDADE")).toString().trimmed(),
                        12),
            lines::bold(QStringLiteral("Código: ") + group.key.trimmed(), 5)};
        line.ruleBelow = true;
        return QList<TableLine>{line};
    };
    unit.footer = [this](const SectionBuilder::Group &group) {
        // group.sums holds the totalFields() sums for the unit, laid out by totalLine like the
        // grand total.
        return QList<TableLine>{totalLine(QStringLiteral("TOTAL DA UNIDADE"), group.sums)};
    };
    builder.addLevel(unit);
}

AnnexQuery ExpenseAnnex::correlatedQuery(const AnnexSelection &selection)
{
    const Dates dates = datesOf(selection);
    AnnexQuery sums;
    QStringList columns;
    QStringList correlation;
    for (const char *column : kKey)
        correlation << QStringLiteral("DD.%1 = XX.%1").arg(QLatin1String(column));
    for (const Movement &movement : kMovements) {
        // For example: "COALESCE((SELECT SUM(E.VADEM) FROM DESPES E … WHERE 1 = 1 AND DD.CODLO =
        // XX.CODLO AND … AND E.VADEM > 0". The period and selection conditions are appended next,
        // and the closing ", 0)" turns an empty sum into 0.
        QString sql =
            QStringLiteral("COALESCE((SELECT SUM(%1) FROM %2 AND %3 AND %4")
                .arg(QLatin1String(movement.value), QLatin1String(movement.source->from),
                     correlation.join(QStringLiteral(" AND ")), QLatin1String(movement.condition));
        const QString date = QLatin1String(movement.source->date);
        AnnexQuery column{sql, {}};
        // Month runs from monthStart to monthEnd. UpTo runs from yearStart to monthEnd. Before
        // runs from yearStart to the day before monthStart. For month 1 that last range ends
        // before it starts, so the Before changes are 0, as they are in sumsOf.
        conditions::between(
            column, date, movement.span == Span::Month ? dates.monthStart : dates.yearStart,
            movement.span == Span::Before ? dates.monthStart.addDays(-1) : dates.monthEnd);
        restrict(column, selection);
        columns << column.sql + QStringLiteral("), 0) AS ") + QLatin1String(movement.field);
        // Gathered in column order, matching the placeholders' order in the select list.
        sums.values << column.values;
    }
    // The lines statement is reused as query() builds it, and the subqueries are spliced in just
    // before its FROM.
    AnnexQuery lines = ExpenseAnnex().query(selection);
    const qsizetype from = lines.sql.indexOf(QStringLiteral(" FROM DESDIS XX"));
    lines.sql.insert(from, QStringLiteral(", ") + columns.join(QStringLiteral(", ")));
    // The subqueries sit in the select list, ahead of the WHERE, so their values come first.
    lines.values = sums.values + lines.values;
    return lines;
}

} // namespace zolt::annexes
