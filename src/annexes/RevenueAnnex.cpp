/*
 * Builds the revenue annex. query() fetches each revenue line with its seven level codes and names
 * from one RECEITA_NIVEL call. prepare() hands those rows to levelRows(), which sums them per
 * level and code in memory. perLevelQuery() builds the same result in SQL, one grouped SELECT per
 * level joined by UNION. The T_ total fields carry amounts only on level-1 rows, so the totals
 * count each line once.
 */
#include "annexes/RevenueAnnex.h"

#include "annexes/AnnexConditions.h"
#include "annexes/AnnexLines.h"

#include <QMap>
#include <algorithm>

namespace zolt::annexes {

using report::Decimal;

QStringList RevenueAnnex::amountFields()
{
    // levelRows() indexes its sums by position in this list, and totalFields() derives the T_
    // names from it, so both follow any change to it.
    return {QStringLiteral("PREVISTO"), QStringLiteral("MES"), QStringLiteral("ATUAL"),
            QStringLiteral("DIF_MAIS"), QStringLiteral("DIF_MENOS")};
}

QList<AnnexField> RevenueAnnex::fields() const
{
    using F = AnnexField;
    return {
        {QStringLiteral("Código"), QStringLiteral("NIVEL"), 1.6},
        {QStringLiteral("Título"), QStringLiteral("NOME"), 4.2},
        {QStringLiteral("Receita\nPrevista e\nAtualizada"), QStringLiteral("PREVISTO"), 1.9,
         F::Money, true},
        {QStringLiteral("No Mês"), QStringLiteral("MES"), 1.7, F::Money, true},
        {QStringLiteral("Até o Mês"), QStringLiteral("ATUAL"), 1.7, F::Money, true},
        {QStringLiteral("Para\nMais ( + )"), QStringLiteral("DIF_MAIS"), 1.7, F::Money, true},
        {QStringLiteral("Para \nMenos ( - )"), QStringLiteral("DIF_MENOS"), 1.9, F::Money, true}};
}

QStringList RevenueAnnex::totalFields() const
{
    QStringList fields;
    for (const QString &field : amountFields())
        fields << QStringLiteral("T_") + field;
    return fields;
}

QList<report::TableLine> RevenueAnnex::headings() const
{
    report::TableLine top;
    // The four cells, three of them spanning two columns, cover the seven columns of fields():
    // code and title, the forecast, month and to-date, and the two differences.
    top.cells = {lines::bold(QStringLiteral("Classificação Orçamentária"), 2),
                 lines::bold(QString()), lines::bold(QStringLiteral("Arrecadação"), 2),
                 lines::bold(QStringLiteral("Diferença"), 2)};
    for (report::TableCell &cell : top.cells)
        cell.alignment = Qt::AlignHCenter;
    // This band goes above the base class's first heading line.
    return {top, ListAnnex::headings().first()};
}

QString RevenueAnnex::joined(const AnnexSelection &selection, AnnexQuery &query)
{
    // January starts on the 2nd: the 1st holds the opening entries.
    query.values << selection.period.DtIni() << selection.period.DtFim();
    // The conditions are collected in a separate query, so their SQL can follow the FROM and their
    // values follow the dates, keeping values in placeholder order.
    AnnexQuery conditions;
    conditions::link(conditions, selection, QStringLiteral("RECDIS.VINGRUPO"),
                     QStringLiteral("RECDIS.VINCODIGO"), conditions::EmptyGroup::TakesAll);
    conditions::entity(conditions, selection, QStringLiteral("RECDIS.EMPRESA"));
    query.values << conditions.values;
    return QStringLiteral(" FROM RECEITA_NIVEL(?, ?) RN INNER JOIN RECDIS ON RECDIS.FICHA = "
                          "RN.FICHA WHERE 1 = 1") +
           conditions.sql;
}

AnnexQuery RevenueAnnex::query(const AnnexSelection &selection) const
{
    AnnexQuery query;
    query.sql = QStringLiteral("SELECT RN.N1, RN.N2, RN.N3, RN.N4, RN.N5, RN.N6, RN.N7, RN.NOME1, "
                               "RN.NOME2, RN.NOME3, RN.NOME4, RN.NOME5, RN.NOME6, RN.NOME7, "
                               "RN.ORCADA_ATUAL AS PREVISTO, RN.MES, RN.ATUAL, RN.DIF_MAIS, "
                               "RN.DIF_MENOS");
    query.sql += joined(selection, query);
    return query;
}

AnnexQuery RevenueAnnex::perLevelQuery(const AnnexSelection &selection)
{
    AnnexQuery query;
    QStringList selects;
    // Each SELECT calls joined() again, so query.values grows by one set of dates and conditions
    // per level, in the same order as the SELECTs in the UNION.
    for (int level = 1; level <= Levels; ++level) {
        const QString code = QStringLiteral("RN.N%1").arg(level);
        QString select = QStringLiteral("SELECT %1 AS NIVEL, RN.NOME%2 AS NOME, "
                                        "SUM(RN.ORCADA_ATUAL) AS PREVISTO, SUM(RN.MES) AS MES, "
                                        "SUM(RN.ATUAL) AS ATUAL, SUM(RN.DIF_MAIS) AS DIF_MAIS, "
                                        "SUM(RN.DIF_MENOS) AS DIF_MENOS")
                             .arg(code)
                             .arg(level);
        select += joined(selection, query);
        // Levels 3 to 5 drop lines without a code, as levelRows() does; the other levels keep such
        // lines, as a group with a null code.
        if (level >= 3 && level <= 5)
            select += QStringLiteral(" AND ") + code + QStringLiteral(" IS NOT NULL");
        select += QStringLiteral(" GROUP BY %1, RN.NOME%2").arg(code).arg(level);
        selects << select;
    }
    // ORDER BY 1 sorts all levels together by code; UNION also drops rows that are equal in every
    // column.
    query.sql = selects.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1");
    return query;
}

QList<Annex::Row> RevenueAnnex::levelRows(const QList<Row> &lines)
{
    struct Sums
    {
        int level;
        QList<Decimal> amounts;
    };
    const QStringList amounts = amountFields();
    // Keyed by code, name and level, in code order; a null code is kept apart from an empty one.
    QMap<std::tuple<QString, QString, int>, Sums> groups;
    for (const Row &line : lines) {
        for (int level = 1; level <= Levels; ++level) {
            const QVariant code = line.value(QStringLiteral("N%1").arg(level));
            if (code.isNull() && level >= 3 && level <= 5)
                continue;
            const QVariant name = line.value(QStringLiteral("NOME%1").arg(level));
            // The "=" prefix turns a null part into a null QString and an empty one into "=", so
            // the two are distinct keys; the map orders by code, then name, then level.
            const auto key = std::make_tuple(
                code.isNull() ? QString() : QStringLiteral("=") + code.toString(),
                name.isNull() ? QString() : QStringLiteral("=") + name.toString(), level);
            // operator[] creates the group on first sight; resize() then gives it one Decimal per
            // amount, and does nothing on later lines.
            Sums &sums = groups[key];
            sums.level = level;
            sums.amounts.resize(amounts.size());
            for (qsizetype i = 0; i < amounts.size(); ++i)
                sums.amounts[i] += Decimal::fromVariant(line.value(amounts[i]));
        }
    }
    QList<Row> rows;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        Row row;
        const QString code = std::get<0>(it.key());
        const QString name = std::get<1>(it.key());
        // mid(1) strips the "=" prefix, and a null key part gives a null field.
        row.insert(QStringLiteral("NIVEL"), code.isNull() ? QVariant() : QVariant(code.mid(1)));
        row.insert(QStringLiteral("NOME"), name.isNull() ? QVariant() : QVariant(name.mid(1)));
        for (qsizetype i = 0; i < amounts.size(); ++i) {
            row.insert(amounts[i], it->amounts[i].toText());
            row.insert(QStringLiteral("T_") + amounts[i],
                       it->level == 1 ? it->amounts[i].toText() : QStringLiteral("0"));
        }
        // The same code, name and amounts at two levels make one row, the higher level's (the
        // map puts them one after the other, the higher level first).
        const bool repeated =
            !rows.isEmpty() &&
            std::all_of(amounts.cbegin(), amounts.cend(),
                        [&](const QString &f) { return rows.last().value(f) == row.value(f); }) &&
            rows.last().value(QStringLiteral("NIVEL")) == row.value(QStringLiteral("NIVEL")) &&
            rows.last().value(QStringLiteral("NOME")) == row.value(QStringLiteral("NOME"));
        // Only the last appended row is compared. The row kept is the first of the pair, so a
        // level-1 row keeps its T_ amounts.
        if (!repeated)
            rows.append(std::move(row));
    }
    return rows;
}

QList<Annex::Row> RevenueAnnex::prepare(const QSqlDatabase &, const AnnexSelection &,
                                        QList<Row> rows) const
{
    // The database handle and the selection are not used here; the grouping works on the rows
    // alone.
    return levelRows(rows);
}

} // namespace zolt::annexes
