/*
 * Finds budget units (CODLO) that appear under more than one entity, and reports them.
 * UNIDADE_ORCAMENTARIA_DUPLICADA first lists every unit with its entity from three sources. It
 * keeps the codes that repeat in that ordered list and stores them in
 * m_context.duplicatedUnitCodes. For those codes it then queries the detail rows and the dotation
 * rows and shows the message and the two reports. The code lists go into the SQL as bound
 * parameters: codeCondition writes the placeholders and upperCodes supplies the values, so both
 * must be built from the same list.
 */
#include "sagres/checks/DuplicatedUnits.h"

#include "sagres/RunContext.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"
#include "sagres/checks/CheckReport.h"

namespace zolt::sagres {

using report::ReportColumn;
using report::ReportLine;
using report::ReportRow;

namespace {

// Builds the quoted date literal made of '01.01.' and the run's year number; it is the argument
// given to CALCULA_APAGAR in listedUnits and details.
QString opening(const CheckContext &c)
{
    return QStringLiteral("'01.01.") + QString::number(c.run.yearNumber()) + QStringLiteral("'");
}

// "UPPER(column) IN (?, ?, ...)" for the codes, which are bound.
QString codeCondition(const QString &column, int count)
{
    // One "?" per code, so count 3 gives "UPPER(T.CODLO) IN (?,?,?)". The count must be at least
    // one; UNIDADE_ORCAMENTARIA_DUPLICADA returns before querying when the list is empty.
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("UPPER(") + column + QStringLiteral(") IN (") +
           marks.join(QLatin1Char(',')) + QStringLiteral(")");
}

// Uppercased so that the values match the UPPER(column) side of codeCondition. They keep the order
// of codes, which is the order of the placeholders.
QVariantList upperCodes(const QStringList &codes)
{
    QVariantList values;
    for (const QString &code : codes)
        values << code.toUpper();
    return values;
}

} // namespace

QString DuplicatedUnits::messageText()
{
    return QStringLiteral(
        "Existem Unidade Orçamentárias Duplicadas,\rVerifique os Restos à Pagar que possam estar "
        "Em Entidade Diferentes com a Mesma Undiade Orçamentária,\rVerifique Também se não "
        "Existema Mais de Um Agente Político Cadastra para a Mesma Unidade Orçamentária,\r"
        "Verifique se a mesma unidade orçamentária não consta em mais de uma entidade!");
}

// UNION drops rows that are equal in all three columns. A code therefore shows up twice only when
// its name or its entity differs, with EMPRESA set to 0 when absent. ORDER BY 1, 3 puts the rows
// of one code next to each other, which duplicatedCodes depends on.
QList<QVariantMap> DuplicatedUnits::listedUnits() const
{
    return m_context.lookup.rows(
        QStringLiteral(
            "SELECT T.CODLO, SUBSTRING(T.NOME FROM 1 FOR 60) AS NOME, COALESCE(D.EMPRESA, 0) AS "
            "EMPRESA FROM TABUNIDADE T INNER JOIN DESDIS D ON D.CODLO = T.CODLO WHERE D.EXTRA = "
            "'N' AND TRIM(T.CODLO) <> '' "
            "UNION "
            "SELECT T.CODLO, SUBSTRING(T.NOME FROM 1 FOR 60), COALESCE(D.EMPRESA, 0) FROM DESPES P "
            "INNER JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT LEFT JOIN DESDIS D ON D.FICHA = "
            "P.FICHA LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA WHERE E.EMPRESA IS NOT NULL "
            "UNION "
            "SELECT T.CODLO, SUBSTRING(T.NOME FROM 1 FOR 60), COALESCE(D.EMPRESA, 0) FROM "
            "CALCULA_APAGAR(") +
        opening(m_context) +
        QStringLiteral(") A INNER JOIN DESPES P ON P.PKEMP = A.PKEMP INNER JOIN TABUNIDADE T ON "
                       "T.CODLO = P.CODLO_ANT INNER JOIN DESDIS D ON D.FICHA = A.FICHA WHERE "
                       "D.BALCO LIKE '3211%' AND A.VADEM > 0 "
                       "ORDER BY 1, 3"));
}

// Compares each code with the previous row only, so it needs the ordering of listedUnits. For
// example, codes A, A, B, C, C, C give [A, C]: the contains() test adds C once even though it has
// three rows. The comparison is exact and case-sensitive.
QStringList DuplicatedUnits::duplicatedCodes(const QList<QVariantMap> &listed)
{
    QStringList codes;
    QString previous;
    // previous starts empty. Without this flag, a first row whose code is empty would count as a
    // repeat.
    bool first = true;
    for (const QVariantMap &row : listed) {
        const QString code = row.value(QStringLiteral("CODLO")).toString();
        if (!first && code == previous && !codes.contains(code))
            codes << code;
        previous = code;
        first = false;
    }
    return codes;
}

// One branch per source; the commitment branches leave out the entities that own the unit
// through a dotation of their own.
QList<QVariantMap> DuplicatedUnits::details(const QStringList &codes) const
{
    // Correlated subquery giving the CPF of the unit's manager with the latest DTINI. It is null
    // when the unit has no manager.
    const QString manager = QStringLiteral(
        "(SELECT FIRST 1 G.CPF FROM TCEPI_GESTOR Z INNER JOIN TCEPI_AGENTEPOLITICO G ON "
        "G.CODIGO = Z.CODIGO_AG WHERE Z.UNIDADE = T.CODLO ORDER BY Z.DTINI DESC) AS GESTOR");
    // Appended to the commitment and payable branches only. It drops a row when its entity also
    // has a non-extra dotation of the same unit.
    const QString notOwned = QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM DESDIS X WHERE X.CODLO = T.CODLO AND X.EXTRA = 'N' AND "
        "X.EMPRESA = D.EMPRESA)");
    const QString condition = codeCondition(QStringLiteral("T.CODLO"), codes.size());
    // The first branch casts NULLs so that its NEMPG and DATAE columns line up in type with the
    // commitment branches. TIPO tags each row as FICHA, EMPENHO or RESTO. ORDER BY 1, 5, 3 sorts
    // by unit, then entity, then commitment number.
    const QString sql =
        QStringLiteral("SELECT DISTINCT T.CODLO, E.CODAUDESP, CAST(NULL AS VARCHAR(10)) AS NEMPG, "
                       "CAST(NULL AS DATE) AS DATAE, D.EMPRESA, E.NOME, CAST('FICHA' AS "
                       "VARCHAR(10)) AS TIPO, ") +
        manager +
        QStringLiteral(" FROM TABUNIDADE T INNER JOIN DESDIS D ON D.CODLO = T.CODLO LEFT JOIN "
                       "TABEMPRESA E ON E.EMPRESA = D.EMPRESA WHERE D.EXTRA = 'N' AND ") +
        condition +
        QStringLiteral(" UNION SELECT T.CODLO, E.CODAUDESP, P.NEMPG, P.DATAE, D.EMPRESA, E.NOME, "
                       "CAST('EMPENHO' AS VARCHAR(10)), ") +
        manager +
        QStringLiteral(" FROM DESPES P INNER JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT INNER "
                       "JOIN DESDIS D ON D.FICHA = P.FICHA INNER JOIN TABEMPRESA E ON E.EMPRESA = "
                       "D.EMPRESA WHERE ") +
        condition + notOwned +
        QStringLiteral(" UNION SELECT T.CODLO, E.CODAUDESP, P.NEMPG, P.DATAE, D.EMPRESA, E.NOME, "
                       "CAST('RESTO' AS VARCHAR(10)), ") +
        manager + QStringLiteral(" FROM CALCULA_APAGAR(") + opening(m_context) +
        QStringLiteral(") A INNER JOIN DESPES P ON P.PKEMP = A.PKEMP INNER JOIN TABUNIDADE T ON "
                       "T.CODLO = P.CODLO_ANT INNER JOIN DESDIS D ON D.FICHA = A.FICHA LEFT JOIN "
                       "TABEMPRESA E ON E.EMPRESA = D.EMPRESA WHERE D.BALCO LIKE '3211%' AND "
                       "A.VADEM > 0 AND ") +
        condition + notOwned + QStringLiteral(" ORDER BY 1, 5, 3");
    // The same condition appears in all three branches, so the values are bound three times in a
    // row. Two codes give six parameters.
    const QVariantList values = upperCodes(codes);
    return m_context.lookup.rows(sql, values + values + values);
}

// Feeds the second report: the non-extra dotations of the duplicated codes, one row per entity and
// fiche.
QList<QVariantMap> DuplicatedUnits::dotations(const QStringList &codes) const
{
    return m_context.lookup.rows(
        QStringLiteral("SELECT E.CODAUDESP AS SAGRE, T.CODLO, D.EMPRESA, D.FICHA, T.NOME AS "
                       "ENTIDADE FROM TABUNIDADE T INNER JOIN DESDIS D ON D.CODLO = T.CODLO INNER "
                       "JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA WHERE D.EXTRA = 'N' AND ") +
            codeCondition(QStringLiteral("T.CODLO"), codes.size()) +
            QStringLiteral(" ORDER BY T.CODLO, D.EMPRESA, D.FICHA"),
        upperCodes(codes));
}

// The listing query runs only while the context holds no cached codes; later calls reuse the
// stored list, even an empty one.
bool DuplicatedUnits::UNIDADE_ORCAMENTARIA_DUPLICADA()
{
    if (!m_context.duplicatedUnitCodes)
        m_context.duplicatedUnitCodes = duplicatedCodes(listedUnits());
    const QStringList codes = *m_context.duplicatedUnitCodes;
    if (codes.isEmpty())
        return false;
    const QList<QVariantMap> detailRows = details(codes);
    // When the codes repeat but no detail row survives the filters, the method still returns true,
    // without the message or the reports.
    if (!detailRows.isEmpty()) {
        m_context.prompter.message(messageText(), CheckContext::attentionTitle(),
                                   shell::MessageIcon::Warning);
        // The dotations are queried only here, after the message has been shown.
        showReports(detailRows, dotations(codes));
    }
    return true;
}

void DuplicatedUnits::showReports(const QList<QVariantMap> &detailRows,
                                  const QList<QVariantMap> &dotationRows) const
{
    report::ReportDocument doc = m_context.reportFrame(
        QStringLiteral("RELAÇÃO DE EMPENHO COM UNIDADE ORÇAMENTÁRIA DIFERENTE"));
    doc.header.lines.append(
        QStringLiteral("OU GESTORES / ORDENADORES IGUAIS COM DUAS OU MAIS UNIDADES ORÇAMENTÁRIAS"));
    doc.columns = {ReportColumn{QStringLiteral("Empenho"), 1},
                   ReportColumn{QStringLiteral("Data do Emp."), 1},
                   ReportColumn{QStringLiteral("Entidade"), 2.5},
                   ReportColumn{QStringLiteral("TIPO"), 0.8},
                   ReportColumn{QStringLiteral("Unidade"), 1},
                   ReportColumn{QStringLiteral("Gestor"), 1.3}};
    for (const QVariantMap &r : detailRows) {
        // The entity column shows "EMPRESA - NOME".
        const QString entity =
            r.value("EMPRESA").toString() + QStringLiteral(" - ") + r.value("NOME").toString();
        doc.rows.append(
            ReportRow{QString(),
                      {ReportLine{{CheckReport::text(r.value("NEMPG")),
                                   CheckReport::text(CheckReport::date(r.value("DATAE"))),
                                   CheckReport::text(entity), CheckReport::text(r.value("TIPO")),
                                   CheckReport::text(r.value("CODLO")),
                                   CheckReport::text(r.value("GESTOR"))}}}});
    }
    // The first report is shown before the second one is built. When no dotation row exists, only
    // the first report appears.
    m_context.showReport(doc);
    if (dotationRows.isEmpty())
        return;

    report::ReportDocument list = m_context.reportFrame(
        QStringLiteral("RELAÇÃO DE UNIDADES ORÇAMENTÁRIAS QUE CONSTAM EM MAIS DE UMA ENTIDADE"));
    list.columns = {ReportColumn{QStringLiteral("Unidade"), 3},
                    ReportColumn{QStringLiteral("Ficha"), 1, Qt::AlignRight},
                    ReportColumn{QStringLiteral("Entidade"), 1, Qt::AlignRight},
                    ReportColumn{QStringLiteral("Sagres"), 1, Qt::AlignRight}};
    for (const QVariantMap &r : dotationRows) {
        ReportRow row;
        // Every row carries its unit's group label. The rows come ordered by T.CODLO, so the rows
        // of one group are adjacent.
        row.group = QStringLiteral("LISTA DE FICHAS PARA UNIDADE: ") + r.value("CODLO").toString();
        row.lines.append(
            ReportLine{{CheckReport::text(r.value("CODLO").toString() + QStringLiteral(" - ") +
                                          r.value("ENTIDADE").toString()),
                        CheckReport::text(r.value("FICHA")), CheckReport::text(r.value("EMPRESA")),
                        CheckReport::text(r.value("SAGRE"))}});
        list.rows.append(row);
    }
    m_context.showReport(list);
}

} // namespace zolt::sagres
