/*
 * Supplies the budget-unit layout from 2015 on, reusing the base class's helpers without the
 * manager joins or elements. query keeps the base's budget, carried-over, payable and January
 * sources. It selects only code and name, and in January it takes every entity unit, whether or
 * not it has a manager. check runs the base's code-existence check and then the name-length check.
 * write emits code and name alone and ignores the RunContext.
 */
#include "sagres/documents/UnidadeOrcamentaria2015.h"

#include "sagres/DocumentWriter.h"
#include "sagres/RunContext.h"
#include "sagres/documents/InsertionFilter.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/TermQueries.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

std::optional<LayoutQuery> UnidadeOrcamentaria2015::query(const RunContext &run) const
{
    const QString filter =
        FILTRA_DATA(run, QStringLiteral(" AND ("), QStringLiteral("T.DT_INSERIR"));
    // An unnamed unit is still sent, under a generic name.
    const QString name = QStringLiteral(
        " CAST(SUBSTRING(COALESCE(T.NOME,'UNIDADE ORÇAMENTARIA') FROM 1 FOR 60) AS VARCHAR(60))"
        " AS NOME ");
    QString sql = QStringLiteral("SELECT T.CODLO AS UNIDADE,") + name +
                  QStringLiteral("FROM TABUNIDADE T JOIN DESDIS D ON D.CODLO = T.CODLO"
                                 " JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                                 " WHERE D.EXTRA = 'N' AND T.CODLO IS NOT NULL AND T.CODLO <> ''") +
                  filter + QStringLiteral(" UNION SELECT P.CODLO_ANT AS UNIDADE,") + name +
                  QStringLiteral("FROM DESPES P JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT"
                                 " LEFT JOIN DESDIS D ON D.FICHA = P.FICHA"
                                 " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                                 " WHERE E.EMPRESA IS NOT NULL AND P.CODLO_ANT IS NOT NULL"
                                 " AND P.CODLO_ANT <> ''") +
                  filter;
    // Units of payables still open at the start of the month, read once by the run.
    QVariantList values;
    // Same bound payable rows as the base layout. values must be returned with the statement so
    // the ? marks get bound.
    const QString payables = terms::payableUnitRows(run, values);
    if (!payables.isEmpty()) {
        sql += QStringLiteral(" UNION SELECT P.UNIDADE AS UNIDADE,") + name +
               QStringLiteral("FROM (") + payables +
               QStringLiteral(") P LEFT JOIN TABUNIDADE T ON T.CODLO = P.UNIDADE") +
               FILTRA_DATA(run, QStringLiteral(" WHERE ("), QStringLiteral("T.DT_INSERIR"));
    }
    // No manager condition here, unlike the base query: every entity unit with a non-blank
    // CODLO_TCE is sent.
    if (run.period.isJanuary()) {
        sql += QStringLiteral(" UNION SELECT E.CODLO_TCE AS UNIDADE,") + name +
               QStringLiteral("FROM TABEMPRESA E LEFT JOIN TABUNIDADE T ON T.CODLO = E.CODLO_TCE"
                              " WHERE E.CODLO_TCE IS NOT NULL AND E.CODLO_TCE <> ''");
    }
    return LayoutQuery{sql, values};
}

void UnidadeOrcamentaria2015::check(const QSqlRecord &record, LayoutScope &scope)
{
    // The name is checked only for a unit that exists. No CPF check is made.
    if (checkUnitExists(record, scope))
        checkNameFits(record, scope);
}

void UnidadeOrcamentaria2015::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &)
{
    using fields::text;
    doc.beginElement(QStringLiteral("UnidadeOrcamentaria"));
    doc.textElement(QStringLiteral("codigoUnidOrcamentaria"),
                    util::CODIGO_XML(text(r, "UNIDADE"), 6));
    doc.textElement(QStringLiteral("nomeUnidOrcamentaria"), unitName(r));
    doc.endElement();
}

} // namespace zolt::sagres
