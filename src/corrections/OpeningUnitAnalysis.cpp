/*
 * Builds OpeningUnitAnalysis::Result by comparing every distinct opening journal row (IE 1,
 * accounts 53 or 63, unit not null) with the units the execution records for the same carried-over
 * commitment. Both sides meet through commitmentKey. A commitment the execution has, but without
 * the journal's unit, becomes a difference. One the execution lacks becomes a not-found entry
 * carrying its 63 and 53 balances, which are read once and only when the first such entry appears.
 * Both lists are sorted before returning.
 */
#include "corrections/OpeningUnitAnalysis.h"

#include "corrections/CorrectionSql.h"
#include "data/QueryReader.h"

#include <QHash>
#include <algorithm>

namespace zolt::corrections {

namespace {

// Example: entity 2, year 2023 and number "15  " give "2|2023|15". Entity and year are taken as
// text, so both sides must produce the same text form to match.
QString commitmentKey(const QVariant &entity, const QVariant &year, const QVariant &number)
{
    return entity.toString() + QLatin1Char('|') + year.toString() + QLatin1Char('|') +
           storedText(number);
}

// Units of each carried-over commitment of the execution, lowest first.
QHash<QString, QStringList> executionUnits(const QSqlDatabase &db)
{
    const data::QueryReader::Result rows = data::QueryReader::read(
        db,
        QStringLiteral("SELECT DISTINCT D.EMPRESA, A.CODLO_ANT, A.ANO_RESTO, A.NEMPG FROM DESPES A "
                       "INNER JOIN DESDIS D ON D.FICHA = A.FICHA WHERE D.BALCO LIKE '3211%' "
                       "AND D.EMPRESA IS NOT NULL AND A.ANO_RESTO IS NOT NULL "
                       "AND A.NEMPG IS NOT NULL ORDER BY D.EMPRESA, A.ANO_RESTO, A.NEMPG, "
                       "A.CODLO_ANT"),
        QVariantList{});
    QHash<QString, QStringList> units;
    for (const QList<QVariant> &row : rows.rows) {
        // operator[] creates the entry even when CODLO_ANT is null, so a commitment without any
        // unit still counts as found, with an empty list.
        QStringList &list = units[commitmentKey(row.at(0), row.at(2), row.at(3))];
        if (!row.at(1).isNull())
            list.append(storedText(row.at(1)));
    }
    return units;
}

struct Balances
{
    QString balance63;
    QString balance53;
};

// CREDI - DEBIT of the opening (IE 1) and IE 16 rows of every commitment, on 63 and on 53.
QHash<QString, Balances> commitmentBalances(const QSqlDatabase &db)
{
    const data::QueryReader::Result rows = data::QueryReader::read(
        db,
        QStringLiteral("SELECT UG, ANO_DOC, NDOC, SUBSTRING(BALCO FROM 1 FOR 2), "
                       "CAST(SUM(COALESCE(CREDI, 0) - COALESCE(DEBIT, 0)) AS NUMERIC(15,2)) "
                       "FROM CONDIA_TCE WHERE IE IN (1, 16) AND (BALCO LIKE '63%' OR BALCO "
                       "LIKE '53%') AND NDOC IS NOT NULL "
                       "GROUP BY UG, ANO_DOC, NDOC, SUBSTRING(BALCO FROM 1 FOR 2)"),
        QVariantList{});
    QHash<QString, Balances> balances;
    for (const QList<QVariant> &row : rows.rows) {
        Balances &b = balances[commitmentKey(row.at(0), row.at(1), row.at(2))];
        (row.at(3).toString() == QLatin1String("63") ? b.balance63 : b.balance53) =
            row.at(4).toString();
    }
    return balances;
}

// An empty or unparsable amount is not zero, so a commitment with no 63 rows is never deletable.
bool isZero(const QString &amount)
{
    bool ok = false;
    const double value = amount.toDouble(&ok);
    return ok && value == 0.0;
}

} // namespace

OpeningUnitAnalysis::Result OpeningUnitAnalysis::analyse(const QSqlDatabase &db)
{
    const QHash<QString, QStringList> units = executionUnits(db);
    const data::QueryReader::Result journal = data::QueryReader::read(
        db,
        QStringLiteral("SELECT DISTINCT UG, CODLO, ANO_DOC, NDOC FROM CONDIA_TCE WHERE CODLO IS "
                       "NOT NULL AND IE = 1 AND (BALCO LIKE '53%' OR BALCO LIKE '63%') "
                       "ORDER BY ANO_DOC, NDOC"),
        QVariantList{});
    Result result;
    QHash<QString, Balances> balances;
    // Balances are read lazily: when every journal row matches the execution, the grouping query
    // never runs.
    bool balancesRead = false;
    for (const QList<QVariant> &row : journal.rows) {
        const QString codlo = storedText(row.at(1));
        const QString key = commitmentKey(row.at(0), row.at(2), row.at(3));
        // A null UG cannot match, since the execution side excludes a null EMPRESA; skipping the
        // lookup sends the row straight to not-found.
        const auto found = row.at(0).isNull() ? units.constEnd() : units.constFind(key);
        if (found != units.constEnd()) {
            // The journal unit needs only to be one of the commitment's execution units; then
            // there is no difference.
            if (found->contains(codlo))
                continue;
            // value(0) is the execution's lowest unit, or an empty string when the list is empty.
            // It is recorded alongside the journal's unit.
            result.differences.append({row.at(0).toInt(), storedText(row.at(3)), row.at(2).toInt(),
                                       found->value(0), codlo});
            continue;
        }
        if (!balancesRead) {
            balances = commitmentBalances(db);
            balancesRead = true;
        }
        NotFound nf;
        nf.empresa = row.at(0);
        nf.codlo = codlo;
        nf.empenho = storedText(row.at(3));
        nf.ano = row.at(2);
        // value() yields empty balances when the commitment has no 63 or 53 rows at all.
        const Balances b = balances.value(key);
        nf.balance63 = b.balance63;
        nf.balance53 = b.balance53;
        // A null entity is never deletable: the delete binds UG, and UG = NULL matches nothing.
        nf.deletable = !nf.empresa.isNull() && isZero(b.balance63);
        result.notFound.append(nf);
    }
    // The sort is stable and compares the number as text, so "10" comes before "9". Rows with
    // equal number and year keep the journal's order.
    std::stable_sort(result.differences.begin(), result.differences.end(),
                     [](const Difference &a, const Difference &b) {
                         return std::tie(a.empenho, a.ano) < std::tie(b.empenho, b.ano);
                     });
    // Not-found entries sort by entity and year as integers but by number as text.
    std::stable_sort(result.notFound.begin(), result.notFound.end(),
                     [](const NotFound &a, const NotFound &b) {
                         const int ea = a.empresa.toInt(), eb = b.empresa.toInt();
                         const int ya = a.ano.toInt(), yb = b.ano.toInt();
                         return std::tie(ea, a.empenho, ya) < std::tie(eb, b.empenho, yb);
                     });
    return result;
}

} // namespace zolt::corrections
