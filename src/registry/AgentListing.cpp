/*
 * Reports political agents joined to their terms as manager (TCEPI_GESTOR) and as authorizer
 * (TCEPI_ORDENADOR). It flags each row's registration problems and renders the rows as an aligned
 * text table or as CSV. read runs one query, maps the columns to AgentListingRow by position, and
 * computes problems from the already converted values. table and csv both start from header() and
 * cells(), so those two functions together define the column order.
 */
#include "registry/AgentListing.h"

#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "registry/AgentKinds.h"
#include "util/CpfCnpj.h"
#include "util/TextTable.h"

#include <QSqlQuery>

namespace zolt::registry {

namespace {

QString date(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Works on the converted values. TIPO is already a name, so kind '6' is caught by comparing
// against its name, and an unknown kind has already become empty.
QStringList problemsOf(const AgentListingRow &row)
{
    QStringList problems;
    const QString kind = row.TIPO;
    if (kind.isEmpty() || kind == AgentKinds::name(QStringLiteral("6")))
        problems << QStringLiteral("TIPO INVALIDO");
    if (!row.DATA.isValid())
        problems << QStringLiteral("SEM DATA DE CADASTRO");
    if (!util::CpfCnpj::isValidCpf(row.CPF.trimmed()))
        problems << QStringLiteral("CPF INVALIDO");
    // Term checks apply only to rows that came from a term. An agent with no term has an empty
    // FUNCAO and gets only the agent checks.
    if (!row.FUNCAO.isEmpty() && !row.DTINI.isValid())
        problems << QStringLiteral("SEM DATA DE INICIO");
    // Checked only when both dates exist, so an open-ended term with no DTFIM is never flagged.
    if (row.DTINI.isValid() && row.DTFIM.isValid() && row.DTFIM < row.DTINI)
        problems << QStringLiteral("FIM ANTES DO INICIO");
    // An empty unit name on a term row means the LEFT JOIN to TABUNIDADE found no unit for that
    // code.
    if (!row.FUNCAO.isEmpty() && row.NOME_UNIDADE.isEmpty())
        problems << QStringLiteral("UNIDADE INEXISTENTE");
    return problems;
}

} // namespace

QList<AgentListingRow> AgentListing::read(const QSqlDatabase &db)
{
    // UNION ALL keeps both roles, even when one agent is manager and authorizer of the same unit
    // over the same period.
    const QString terms = QStringLiteral(
        "SELECT 'GESTOR' AS FUNCAO, G.CODIGO_AG, G.UNIDADE, G.DTINI, G.DTFIM FROM TCEPI_GESTOR G"
        " UNION ALL SELECT 'ORDENADOR', O.CODIGO_AG, O.UNIDADE, O.DTINI, O.DTFIM"
        " FROM TCEPI_ORDENADOR O");
    // The LEFT JOINs keep agents without terms, whose term columns come back NULL, and terms whose
    // unit is missing.
    const QString sql =
        QStringLiteral("SELECT A.CODIGO, A.CPF, A.NOME, A.TIPO, A.DATA, X.FUNCAO, X.UNIDADE,"
                       " U.NOME AS NOME_UNIDADE, X.DTINI, X.DTFIM FROM TCEPI_AGENTEPOLITICO A"
                       " LEFT JOIN (") +
        terms +
        QStringLiteral(") X ON X.CODIGO_AG = A.CODIGO"
                       " LEFT JOIN TABUNIDADE U ON U.CODLO = X.UNIDADE"
                       " ORDER BY A.NOME, A.CODIGO, X.FUNCAO, X.UNIDADE, X.DTINI");
    QSqlQuery q = data::SqlGateway::run(db, QStringLiteral("ler os agentes políticos"), sql);
    QList<AgentListingRow> rows;
    while (q.next()) {
        AgentListingRow row;
        // Columns are read by position, so these indexes must match the order of the SELECT list.
        row.CODIGO = data::SqlValue::read(q, 0).toInt();
        row.CPF = data::SqlValue::read(q, 1).toString().trimmed();
        row.NOME = data::SqlValue::read(q, 2).toString().trimmed();
        // Stored as the kind's name rather than its code, and problemsOf relies on that.
        row.TIPO = AgentKinds::name(data::SqlValue::read(q, 3).toString());
        row.DATA = data::SqlValue::read(q, 4).toDate();
        row.FUNCAO = data::SqlValue::read(q, 5).toString().trimmed();
        row.UNIDADE = data::SqlValue::read(q, 6).toString().trimmed();
        row.NOME_UNIDADE = data::SqlValue::read(q, 7).toString().trimmed();
        row.DTINI = data::SqlValue::read(q, 8).toDate();
        row.DTFIM = data::SqlValue::read(q, 9).toDate();
        row.problems = problemsOf(row);
        rows.append(row);
    }
    return rows;
}

QStringList AgentListing::header()
{
    return {QStringLiteral("CODIGO"),  QStringLiteral("CPF"),          QStringLiteral("NOME"),
            QStringLiteral("TIPO"),    QStringLiteral("CADASTRO"),     QStringLiteral("FUNCAO"),
            QStringLiteral("UNIDADE"), QStringLiteral("NOME_UNIDADE"), QStringLiteral("INICIO"),
            QStringLiteral("FIM"),     QStringLiteral("PENDENCIAS")};
}

QStringList AgentListing::cells(const AgentListingRow &r)
{
    return {QString::number(r.CODIGO),
            r.CPF,
            r.NOME,
            r.TIPO,
            date(r.DATA),
            r.FUNCAO,
            r.UNIDADE,
            r.NOME_UNIDADE,
            date(r.DTINI),
            date(r.DTFIM),
            r.problems.join(QStringLiteral(", "))};
}

QString AgentListing::table(const QList<AgentListingRow> &rows)
{
    QList<QStringList> lines{header()};
    for (const AgentListingRow &row : rows)
        lines << cells(row);
    QString text;
    for (const QString &line : util::TextTable::alignedLines(lines))
        text += line.trimmed() + QLatin1Char('\n');
    return text;
}

QString AgentListing::csv(const QList<AgentListingRow> &rows)
{
    QList<QStringList> lines{header()};
    for (const AgentListingRow &row : rows)
        lines << cells(row);
    return util::TextTable::csv(lines);
}

} // namespace zolt::registry
