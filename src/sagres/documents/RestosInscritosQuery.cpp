#include "sagres/documents/RestosInscritosQuery.h"

#include "sagres/RunContext.h"

#include <QStringList>

namespace zolt::sagres::RestosInscritosQuery {

namespace {

// The 26 columns that make a payable's record, in the order they are grouped.
const QStringList &columnNames()
{
    static const QStringList names = {
        QStringLiteral("CODLO_ANT"),     QStringLiteral("UNIDADE"),
        QStringLiteral("EMPRESA"),       QStringLiteral("CODLO"),
        QStringLiteral("FUNCAO"),        QStringLiteral("SUBFUNCAO"),
        QStringLiteral("PROGRAMA"),      QStringLiteral("PROJATIV"),
        QStringLiteral("CATEGORIA"),     QStringLiteral("GRUPO"),
        QStringLiteral("MODALIDADE"),    QStringLiteral("ELEMENTO"),
        QStringLiteral("DESDOBRO"),      QStringLiteral("DESDOBRO_TCE"),
        QStringLiteral("LICIT"),         QStringLiteral("NUMLIC"),
        QStringLiteral("NEMPG"),         QStringLiteral("TPEM"),
        QStringLiteral("DATAE"),         QStringLiteral("INSMF"),
        QStringLiteral("AUDESP_NUMERO"), QStringLiteral("CODTIP"),
        QStringLiteral("CODIF"),         QStringLiteral("VINGRUPO"),
        QStringLiteral("FONGRUPO"),      QStringLiteral("PRODU")};
    return names;
}

QString part(const QString &text, int from, int length)
{
    return QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(text).arg(from).arg(length);
}

// The record's columns from the unit, functional code, category and source of either form.
QString columns(const QString &unit, const QString &cfpro, const QString &catec,
                const QString &source)
{
    const QStringList values = {unit,
                                unit,
                                QStringLiteral("B.EMPRESA"),
                                part(unit, 2, 5),
                                part(cfpro, 1, 2),
                                part(cfpro, 4, 3),
                                part(cfpro, 8, 4),
                                part(cfpro, 13, 4),
                                part(catec, 1, 1),
                                part(catec, 3, 1),
                                part(catec, 5, 2),
                                part(catec, 8, 2),
                                part(catec, 11, 2),
                                QStringLiteral("T.COD_TCE"),
                                QStringLiteral("A.LICIT"),
                                QStringLiteral("A.PROCLIC"),
                                QStringLiteral("A.NEMPG"),
                                QStringLiteral("A.TPEM"),
                                QStringLiteral("A.DATAE"),
                                QStringLiteral("C.INSMF"),
                                QStringLiteral("C.AUDESP_NUMERO"),
                                QStringLiteral("C.CODTIP"),
                                QStringLiteral("C.CODIF"),
                                QStringLiteral("A.VINGRUPO"),
                                source,
                                QStringLiteral("A.PRODU")};
    QStringList out;
    for (qsizetype i = 0; i < values.size(); ++i)
        out << values.at(i) + QStringLiteral(" AS \"") + columnNames().at(i) + QLatin1Char('"');
    return out.join(QStringLiteral(", "));
}

// Records of the rows of a select: grouped by the record's columns and kind, the amounts summed.
QString grouped(const QString &select)
{
    const QString names = columnNames().join(QStringLiteral(", "));
    return QStringLiteral("SELECT %1, X.TIPORP, SUM(X.AMOUNT) AS VADEM FROM (%2) X"
                          " GROUP BY %1, X.TIPORP")
        .arg(names, select);
}

// The kinds together (UNION ALL: the kinds differ and each select is grouped, so no row can
// repeat, and the engine need not sort the payables once more to find out), each with the CPF
// of the authorizer whose term covers the first day of the reference month (the first one
// found when terms overlap; a term without an end date is a current one).
QString withAuthorizer(const RunContext &run, const QStringList &kinds)
{
    // The order a union without duplicates gives: by every column in turn.
    QStringList positions;
    for (int i = 1; i <= columnNames().size() + 2; ++i)
        positions << QString::number(i);
    const QString order = positions.join(QStringLiteral(", "));
    return QStringLiteral("SELECT U.*, (SELECT FIRST 1 G.CPF FROM TCEPI_ORDENADOR R"
                          " JOIN TCEPI_AGENTEPOLITICO G ON G.CODIGO = R.CODIGO_AG"
                          " WHERE R.UNIDADE = U.UNIDADE AND %1 BETWEEN R.DTINI"
                          " AND COALESCE(R.DTFIM, CAST(%1 AS DATE))"
                          " ORDER BY R.DTINI, R.CODIGO) AS AG_CPF"
                          " FROM (%2) U ORDER BY %3")
        .arg(run.period.sqlFrom(), kinds.join(QStringLiteral(" UNION ALL ")), order);
}

} // namespace

QString personnelSet(const QString &catec)
{
    const QString element = part(catec, 8, 2);
    return QStringLiteral("(%1 <> '71' AND %2 = '1' AND (%3 IN ('03', '21', '22', '71', '91')"
                          " OR (%3 = '11' AND %4 IN ('02', '42', '44', '45', '46'))))")
        .arg(part(catec, 5, 2), part(catec, 3, 1), element, part(catec, 11, 2));
}

// The kinds of one payable: a payable unpaid at the end of the year is declared for what was
// liquidated and not paid (kind 1) and for what was not liquidated (kind 2, or 3 for the
// personnel set). The year's payables are computed once and each row is taken once per kind
// (the three-row table joined to it), instead of a union of three selects that would compute
// them three times; the rows are the same.
QString december(const RunContext &run)
{
    const QString endOfYear = QStringLiteral("'31.12.%1'").arg(run.yearNumber());
    const QString catec = QStringLiteral("COALESCE(A.CATEC, B.CATEC)");
    const QString set = personnelSet(QStringLiteral("A.CATEC"));
    // The left join keeps the procedure the outer stream, so that it runs once.
    const QString select =
        QStringLiteral("SELECT ") +
        columns(QStringLiteral("COALESCE(A.CODLO_ANT, B.CODLO)"),
                QStringLiteral("COALESCE(A.CFPRO_ANT, B.CFPRO)"), catec,
                QStringLiteral("B.FONGRUPO")) +
        QStringLiteral(", K.TIPORP, IIF(K.TIPORP = '1', Z.PROCESSADO, Z.NPROCESSADO) AS AMOUNT"
                       " FROM CALCULA_APAGAR(%1) Z"
                       " LEFT JOIN (SELECT CAST('1' AS CHAR(1)) AS TIPORP FROM RDB$DATABASE"
                       " UNION ALL SELECT '2' FROM RDB$DATABASE"
                       " UNION ALL SELECT '3' FROM RDB$DATABASE) K ON 1 = 1"
                       " JOIN DESPES A ON Z.PKEMP = A.PKEMP"
                       " JOIN DESDIS B ON B.FICHA = A.FICHA"
                       " JOIN DESFOR C ON C.CODIF = A.CODIF"
                       " JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA"
                       " LEFT JOIN TABCATEC T ON T.CATEC = %2"
                       " WHERE A.DATAE BETWEEN '01.01.%3' AND %1 AND B.EXTRA = 'N'"
                       " AND Z.VADEM > 0"
                       " AND ((K.TIPORP = '1' AND Z.PROCESSADO > 0)"
                       " OR (K.TIPORP = '2' AND Z.NPROCESSADO > 0 AND NOT %4)"
                       " OR (K.TIPORP = '3' AND Z.NPROCESSADO > 0 AND %4)) %5")
            .arg(endOfYear, catec, QString::number(run.yearNumber()), set,
                 run.entities.conditionFor(QStringLiteral("B.EMPRESA")));
    return withAuthorizer(run, {grouped(select)});
}

QString january(const RunContext &run)
{
    const auto kind = [](const QString &k) {
        return QStringLiteral(", CAST('%1' AS CHAR(1)) AS TIPORP, ").arg(k);
    };
    const QString year = QString::number(run.yearNumber());
    const QString from = QStringLiteral(" FROM DESPES A"
                                        " JOIN DESDIS B ON B.FICHA = A.FICHA"
                                        " JOIN DESFOR C ON C.CODIF = A.CODIF"
                                        " JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA"
                                        " LEFT JOIN TABCATEC T ON T.CATEC = A.CATEC_ANT"
                                        " WHERE B.BALCO LIKE '3211%' AND A.DATAE < '01.01.%1'"
                                        " AND COALESCE(D.INCORPORADO, 'N') <> 'S'")
                             .arg(year);
    // What was still to liquidate when the year began.
    const QString open =
        QStringLiteral("(CAST(A.VADEM AS NUMERIC(14,2)) - CAST(COALESCE((SELECT SUM(L.VADEM)"
                       " FROM VIEWLIQ L WHERE L.PKEMP = A.PKEMP AND L.DATAE < '01.01.%1'), 0)"
                       " AS NUMERIC(14,2)))")
            .arg(year);
    const QString head = QStringLiteral("SELECT ") +
                         columns(QStringLiteral("A.CODLO_ANT"), QStringLiteral("A.CFPRO_ANT"),
                                 QStringLiteral("A.CATEC_ANT"), QStringLiteral("A.FRG"));
    const QString filter = run.entities.conditionFor(QStringLiteral("B.EMPRESA"));
    const QString set = personnelSet(QStringLiteral("A.CATEC_ANT"));
    const QString recent = QStringLiteral("A.DATAE >= '01.01.2013'");
    return withAuthorizer(
        run,
        {grouped(head + kind(QStringLiteral("3")) + open + QStringLiteral(" AS AMOUNT") + from +
                 QStringLiteral(" AND B.RPROC = 'N' AND ") + recent + QStringLiteral(" AND ") +
                 set + QStringLiteral(" AND ") + open + QStringLiteral(" <> 0") + filter),
         grouped(head + kind(QStringLiteral("1")) + QStringLiteral("A.VADEM AS AMOUNT") + from +
                 QStringLiteral(" AND B.RPROC = 'S'") + filter),
         grouped(head + kind(QStringLiteral("2")) + open + QStringLiteral(" AS AMOUNT") + from +
                 QStringLiteral(" AND B.RPROC = 'N' AND (NOT ") + set + QStringLiteral(" OR NOT ") +
                 recent + QStringLiteral(") AND ") + open + QStringLiteral(" <> 0") + filter)});
}

} // namespace zolt::sagres::RestosInscritosQuery
