/*
 * Supplies the budget-unit layout for exercise years up to 2014, with each unit's manager. query
 * unions four sources into one row per unit: the year's budget, carried-over commitments, the
 * run's open payables and, in January, the entities' own units. Each source joins the manager and
 * political-agent tables for CPF and DATAGESTOR. check reports problems for each record through
 * the LayoutScope, and write emits the element. The protected static helpers carry the
 * code-and-name checks and the name cutting that UnidadeOrcamentaria2015 reuses.
 */
#include "sagres/documents/UnidadeOrcamentaria.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/documents/CutValues.h"
#include "sagres/documents/InsertionFilter.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/TermElements.h"
#include "sagres/documents/TermQueries.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

namespace {

// The name is cut to 60 here and to 50 later by unitName. A missing name or CPF becomes an empty
// string, so the checks test for blank instead of null.
const char *const kColumns =
    " CAST(SUBSTRING(COALESCE(T.NOME,'') FROM 1 FOR 60) AS VARCHAR(60)) AS NOME,"
    " CAST(SUBSTRING(COALESCE(A.CPF,'') FROM 1 FOR 15) AS VARCHAR(15)) AS CPF,"
    " G.DTINI AS DATAGESTOR ";

// LEFT JOINs keep a unit that has no manager, so that check can report it instead of the unit
// silently vanishing.
const char *const kManagerJoins = " LEFT JOIN TCEPI_GESTOR G ON G.UNIDADE = T.CODLO"
                                  " LEFT JOIN TCEPI_AGENTEPOLITICO A ON A.CODIGO = G.CODIGO_AG";

} // namespace

std::optional<LayoutQuery> UnidadeOrcamentaria::query(const RunContext &run) const
{
    // The insertion-date filter on T.DT_INSERIR is added to each branch's WHERE using the prefix
    // given. The payables branch has no WHERE of its own, so it asks for " WHERE (" instead.
    const QString filter =
        FILTRA_DATA(run, QStringLiteral(" AND ("), QStringLiteral("T.DT_INSERIR"));
    const QString columns = QString::fromLatin1(kColumns);
    const QString managers = QString::fromLatin1(kManagerJoins);
    QString sql =
        // Units of the year's budget.
        QStringLiteral("SELECT T.CODLO AS UNIDADE,") + columns +
        QStringLiteral("FROM TABUNIDADE T JOIN DESDIS D ON D.CODLO = T.CODLO"
                       " JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA") +
        managers +
        QStringLiteral(" WHERE D.EXTRA = 'N' AND T.CODLO IS NOT NULL AND T.CODLO <> ''") + filter +
        // Units of commitments carried from earlier years.
        QStringLiteral(" UNION SELECT P.CODLO_ANT AS UNIDADE,") + columns +
        QStringLiteral("FROM DESPES P JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT"
                       " LEFT JOIN DESDIS D ON D.FICHA = P.FICHA"
                       " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA") +
        managers +
        QStringLiteral(" WHERE E.EMPRESA IS NOT NULL AND P.CODLO_ANT IS NOT NULL"
                       " AND P.CODLO_ANT <> ''") +
        filter;
    // Units of payables still open at the start of the month, read once by the run.
    QVariantList values;
    // The only placeholders in the statement, bound from values in order.
    const QString payables = terms::payableUnitRows(run, values);
    if (!payables.isEmpty()) {
        // TABUNIDADE is LEFT JOINed here, so a payable's unit code comes through even when it is
        // absent from this year's register. checkUnitExists then reports it.
        sql += QStringLiteral(" UNION SELECT P.UNIDADE AS UNIDADE,") + columns +
               QStringLiteral("FROM (") + payables +
               QStringLiteral(") P LEFT JOIN TABUNIDADE T ON T.CODLO = P.UNIDADE") + managers +
               FILTRA_DATA(run, QStringLiteral(" WHERE ("), QStringLiteral("T.DT_INSERIR"));
    }
    // Unlike the other branches, this one requires A.CODIGO, so an entity unit without a manager
    // is not sent.
    if (run.period.isJanuary()) {
        // The entities' own units, when they have a manager.
        sql += QStringLiteral(" UNION SELECT E.CODLO_TCE AS UNIDADE,") + columns +
               QStringLiteral("FROM TABEMPRESA E LEFT JOIN TABUNIDADE T ON T.CODLO = E.CODLO_TCE"
                              " LEFT JOIN TCEPI_GESTOR G ON G.UNIDADE = E.CODLO_TCE"
                              " LEFT JOIN TCEPI_AGENTEPOLITICO A ON A.CODIGO = G.CODIGO_AG"
                              " WHERE E.CODLO_TCE IS NOT NULL AND E.CODLO_TCE <> ''"
                              " AND A.CODIGO IS NOT NULL");
    }
    return LayoutQuery{sql, values};
}

void UnidadeOrcamentaria::error(LayoutScope &scope, const QSqlRecord &record,
                                const QString &message, const QString &where)
{
    // Every error is logged under sequence 2 and keyed by the record's UNIDADE.
    scope.error(kSeq, QStringLiteral("UNIDADE ORCAMENTARIA"), fields::text(record, "UNIDADE"),
                message, where);
}

QString UnidadeOrcamentaria::unitName(const QSqlRecord &record, CutValues *cut)
{
    // When the caller passes no CutValues, a throwaway one takes the cut report. fit is always
    // called on a real object.
    CutValues unused;
    return (cut ? *cut : unused)
        .fit(util::LIMPA_TEXTO(fields::text(record, "NOME")), 50, QStringLiteral("NOME"));
}

void UnidadeOrcamentaria::checkNameFits(const QSqlRecord &record, LayoutScope &scope)
{
    CutValues cut;
    // Only the cut report is wanted here. write calls unitName again and sends the shortened name
    // anyway.
    unitName(record, &cut);
    if (!cut.isEmpty()) {
        error(scope, record, cut.message(),
              QStringLiteral("ABREVIE O NOME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA "
                             "DESPESA"));
    }
}

bool UnidadeOrcamentaria::checkUnitExists(const QSqlRecord &r, LayoutScope &scope)
{
    const QString unit = fields::text(r, "UNIDADE");
    // A code of only spaces counts as empty.
    if (unit.trimmed().isEmpty()) {
        error(
            scope, r, QStringLiteral("CODIGO DA UNIDADE ORCAMENTARIA INVALIDO"),
            QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA"));
        return false;
    }
    // The code is bound, not spliced, into the lookup. Codes from the payables or January branches
    // may have no TABUNIDADE row, because those branches use LEFT JOIN.
    const LayoutQuery lookup{QStringLiteral("SELECT T.CODLO FROM TABUNIDADE T WHERE T.CODLO = ?"),
                             {unit}};
    if (scope.select(lookup).isEmpty()) {
        error(scope, r,
              QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA INEXISTENTE NO EXERCÍCIO ATUAL"),
              QStringLiteral(
                  "ALTERE OS EMPENHOS DE RESTOS A PAGAR INFORMANDO UMA UNIDADE EXISTENTE"));
        return false;
    }
    return true;
}

void UnidadeOrcamentaria::check(const QSqlRecord &r, LayoutScope &scope)
{
    // A bad or missing code stops here, so one record never piles up name and manager errors on
    // top of it.
    if (!checkUnitExists(r, scope))
        return;
    if (fields::isBlank(r, "NOME")) {
        error(scope, r, QStringLiteral("DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO"),
              QStringLiteral("INFORME OU CADASTRE-A NO MODULO CONTAS MENU CADASTRO AUXILIARES, "
                             "TABELA DA DESPESA"));
    }
    // CPF is empty when the manager join found nothing, and SO_NUMEROS keeps only digits. Either
    // case is reported as a missing manager. The name check still runs afterwards.
    if (util::SO_NUMEROS(fields::text(r, "CPF")).isEmpty()) {
        error(scope, r, QStringLiteral("GESTOR NÃO ENCONTRADO"),
              QStringLiteral("INFORME NO MENU \"CADASTROS AUXILIARES\" > \"CADASTRO DE GESTORES "
                             "(VERIFIQUE SE AS DATAS ESTÃO NO EXERCICIO)\""));
    }
    checkNameFits(r, scope);
}

void UnidadeOrcamentaria::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    using fields::text;
    doc.beginElement(QStringLiteral("UnidadeOrcamentaria"));
    doc.textElement(QStringLiteral("codigoUnidOrcamentaria"),
                    util::CODIGO_XML(text(r, "UNIDADE"), 6));
    doc.textElement(QStringLiteral("nomeUnidOrcamentaria"), unitName(r));
    doc.textElement(QStringLiteral("cpfGestor"), util::CODIGO_XML(text(r, "CPF"), 11));
    // The manager's start date (G.DTINI) is given as the publication date of the appointing act.
    terms::writeAppointmentAct(doc, run.exerciseYear, fields::date(r, "DATAGESTOR"));
    doc.endElement();
}

} // namespace zolt::sagres
