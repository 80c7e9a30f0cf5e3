/*
 * Budget checks, each running SQL through c.lookup and returning a CheckVerdict. A check with no
 * matching rows returns CheckVerdict::go() and shows nothing. Otherwise it builds a report from
 * c.reportFrame, fills its columns and rows, shows it with c.showReport, and returns whatever
 * c.askToStop returns. economicCategories asks without any report, and carriedOverDates shows a
 * warning message before its report. dotations combines two query helpers into one report.
 */
#include "sagres/BudgetChecks.h"

#include "sagres/CheckContext.h"
#include "sagres/CheckReport.h"
#include "sagres/RunContext.h"
#include "sagres/SuiteLookup.h"

namespace zolt::sagres {

using report::ReportCell;
using report::ReportColumn;
using report::ReportLine;
using report::ReportRow;
using shell::MessageIcon;

namespace {

const QString kGoOnQuestion = QStringLiteral("Deseja Gerar os Arquivos mesmo Assim?");

// Wraps cells as a row holding a single line, with an empty first field.
ReportRow line(const QList<ReportCell> &cells)
{
    return ReportRow{QString(), {ReportLine{cells}}};
}

} // namespace

CheckVerdict BudgetChecks::economicCategories(const CheckContext &c)
{
    // FIRST 1 is enough because only the existence of a category matters. The query looks for a
    // TABCATEC entry with an empty or null COD_TCE that some DESPES row with a DESDIS row marked
    // EXTRA = 'N' uses, through CATEC or CATEC_ANT.
    const QString sql = QStringLiteral(
        "SELECT FIRST 1 T.CATEC, T.ELEMENTO, T.DESDOBRO, T.NOME, T.COD_TCE FROM TABCATEC T WHERE "
        "(T.COD_TCE IS NULL OR TRIM(T.COD_TCE) = '') AND (EXISTS (SELECT 1 FROM DESPES P INNER "
        "JOIN DESDIS D ON D.FICHA = P.FICHA WHERE D.EXTRA = 'N' AND P.CATEC = T.CATEC) OR EXISTS "
        "(SELECT 1 FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE D.EXTRA = 'N' AND "
        "P.CATEC_ANT = T.CATEC))");
    if (c.lookup.rows(sql).isEmpty())
        return CheckVerdict::go();
    // As in the other messages here, "\r" separates the lines of the text.
    return c.askToStop(
        QStringLiteral("Para essa versão do Sagres é extramente recomendável \rque seja feito o "
                       "ralacionamento das categorias econômicas,\rpara isso acesse nesse módulo "
                       "o menu \"Relacionamento das Tabelas\" \rsub item \"Relacionamento das "
                       "Categorias Econômicas\"\r\rDeseja interromper a Geração dos Arquivos?"),
        CheckContext::attentionTitle(), MessageIcon::Question, true);
}

CheckVerdict BudgetChecks::carriedOverDates(const CheckContext &c)
{
    // Selects DESPES rows with VADEM > 0 whose DATAE year equals the run's year, bound through
    // "?", and whose DESDIS BALCO starts with 3211.
    const QList<QVariantMap> rows = c.lookup.rows(
        QStringLiteral("SELECT D.EMPRESA, A.NEMPG, A.DATAE, A.VADEM, A.ANO_RESTO FROM DESPES A "
                       "INNER JOIN DESDIS D ON D.FICHA = A.FICHA WHERE D.BALCO LIKE '3211%' AND "
                       "EXTRACT(YEAR FROM A.DATAE) = ? AND A.VADEM > 0 ORDER BY D.EMPRESA, "
                       "A.NEMPG"),
        {c.run.yearNumber()});
    if (rows.isEmpty())
        return CheckVerdict::go();
    c.prompter.message(
        QStringLiteral("Existem Restos à Pagar com Data do Empenho Dentro do Exercício Atual!\r"
                       "Será Necessário Corrigir Essas Informações Antes de Continuar\r\rSerá "
                       "Exibido a Seguir uma Lista com Todos Esses Empenhos Relacionados\rNão é "
                       "Recomendado Continuar Sem Corrigir Esse Problema!"),
        CheckContext::attentionTitle(), MessageIcon::Warning);
    report::ReportDocument doc = c.reportFrame(
        QStringLiteral("RELAÇÃO DE RESTOS A PAGAR COM DATA DE EMPENHO IGUAL A DATA DO EXERCÍCIO"));
    // The weights set each column's share of the width, as in edgesOf.
    doc.columns = {ReportColumn{QStringLiteral("Entidade"), 1},
                   ReportColumn{QStringLiteral("Empenho"), 1.5},
                   ReportColumn{QStringLiteral("Data do Emp."), 1.5},
                   ReportColumn{QStringLiteral("Valor Emp."), 2, Qt::AlignRight, true},
                   ReportColumn{QStringLiteral("Ano do Restos"), 1.2, Qt::AlignRight}};
    for (const QVariantMap &r : rows) {
        doc.rows.append(
            line({CheckReport::text(r.value("EMPRESA")), CheckReport::text(r.value("NEMPG")),
                  CheckReport::text(CheckReport::date(r.value("DATAE"))),
                  CheckReport::money(r.value("VADEM")), CheckReport::text(r.value("ANO_RESTO"))}));
    }
    c.showReport(doc);
    return c.askToStop(QStringLiteral("Foi Encontrado Problemas nos Restos à Pagar!, Deseja "
                                      "Interromper a Exportação?"),
                       CheckContext::attentionTitle(), MessageIcon::Question, true);
}

// Court rule 1.5.1. Chambers have no revenue of their own and are not held to it.
CheckVerdict BudgetChecks::balancedSources(const CheckContext &c)
{
    // The entity type is compared as text; every other type goes on to the check.
    if (c.lookup.entityType(c.inputs.entity) == QLatin1String("2"))
        return CheckVerdict::go();
    // Groups CONDIA_TCE rows with IE = 2 by CODAUDESP and FONGRUPO and sums debit minus credit
    // separately for BALCO prefixes 5211 and 5221, with NULLs as 0. Only groups whose two sums
    // differ are kept. For example, RECEITA 1000.00 and DESPESA 950.00 gives a row with DIFERENCA
    // 50.00.
    const QList<QVariantMap> rows = c.lookup.rows(QStringLiteral(
        "SELECT CODAUDESP, FONGRUPO, RECEITA, DESPESA, RECEITA - DESPESA AS DIFERENCA FROM "
        "(SELECT E.CODAUDESP, A.FONGRUPO, CAST(COALESCE(SUM(CASE WHEN A.BALCO LIKE '5211%' THEN "
        "COALESCE(A.DEBIT, 0) - COALESCE(A.CREDI, 0) END), 0) AS NUMERIC(15,2)) AS RECEITA, "
        "CAST(COALESCE(SUM(CASE WHEN A.BALCO LIKE '5221%' THEN COALESCE(A.DEBIT, 0) - "
        "COALESCE(A.CREDI, 0) END), 0) AS NUMERIC(15,2)) AS DESPESA FROM CONDIA_TCE A INNER JOIN "
        "TABEMPRESA E ON E.EMPRESA = A.UG WHERE A.IE = 2 AND (A.BALCO LIKE '5211%' OR A.BALCO "
        "LIKE '5221%') GROUP BY E.CODAUDESP, A.FONGRUPO) WHERE RECEITA - DESPESA <> 0 ORDER BY "
        "CODAUDESP, FONGRUPO"));
    if (rows.isEmpty())
        return CheckVerdict::go();

    report::ReportDocument doc =
        c.reportFrame(QStringLiteral("RELATORIO DE ERROS - EXPORTAÇÃO SAGRES"));
    doc.columns = {ReportColumn{QStringLiteral("CÓDIGO SAGRES"), 1.2},
                   ReportColumn{QStringLiteral("FONTE DE RECURSO"), 1.2},
                   ReportColumn{QStringLiteral("VALOR DA RECEITA"), 1.5, Qt::AlignRight},
                   ReportColumn{QStringLiteral("VALOR DA DESPESA"), 1.5, Qt::AlignRight},
                   ReportColumn{QStringLiteral("VALOR DA DIFERENÇA"), 1.5, Qt::AlignRight}};
    doc.rows.append(
        CheckReport::wideRow(doc, QStringLiteral("VIOLAÇÃO DA REGRA 1.5.1 - SAGRES/PI"), true));
    doc.rows.append(CheckReport::wideRow(
        doc, QStringLiteral("Regra 1.5.1 - Para os lançamentos de abertura de exercício, o "
                            "somatório, por fonte de recursos, dos lançamentos de previsão de "
                            "receita orçamentária deve coincidir com o somatório dos lançamentos "
                            "de dotação orçamentária.")));
    doc.rows.append(CheckReport::wideRow(
        doc, QStringLiteral("O Orçamento deve estar fechado por Fonte de Recurso, ou seja, o "
                            "Valor da Receita deve coincidir com o Valor da \nDespesa.\n\nCorrija "
                            "os valores no Orçamento, será necessário fazer a Abertura do Diário "
                            "Novamente.")));
    for (const QVariantMap &r : rows) {
        doc.rows.append(
            line({CheckReport::text(r.value("CODAUDESP")), CheckReport::text(r.value("FONGRUPO")),
                  CheckReport::money(r.value("RECEITA")), CheckReport::money(r.value("DESPESA")),
                  CheckReport::money(r.value("DIFERENCA"))}));
    }
    // The legend title spans all five report columns; below it, the headings are 1 + 3 + 1 columns
    // wide.
    ReportCell legend;
    legend.text = QStringLiteral("Legenda das Entidades");
    legend.bold = true;
    legend.span = 5;
    doc.summary.append(ReportLine{{legend}});
    const auto heading = [](const char *text, int span = 1) {
        ReportCell cell;
        cell.text = QString::fromUtf8(text);
        cell.bold = true;
        cell.span = span;
        return cell;
    };
    doc.summary.append(
        ReportLine{{heading("ENTIDADE"), heading("DESCRIÇÃO", 3), heading("CÓDIGO SAGRES")}});
    // Lists every entity in TABEMPRESA, not only those with differences, so each CODAUDESP in the
    // rows above can be looked up.
    for (const QVariantMap &e : c.lookup.rows(
             QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP FROM TABEMPRESA ORDER BY EMPRESA"))) {
        doc.summary.append(ReportLine{{CheckReport::text(e.value("EMPRESA")),
                                       CheckReport::text(e.value("NOME"), 3),
                                       CheckReport::text(e.value("CODAUDESP"))}});
    }
    c.showReport(doc);
    return c.askToStop(kGoOnQuestion, CheckContext::attentionTitle(), MessageIcon::Question, false);
}

// Builds one SELECT per table entry and joins them with UNION ALL. Each SELECT pairs DESDIS and
// DESORC rows on FICHA where the two expressions differ, with NULL treated as an empty string. For
// example, entry 1 yields WHERE COALESCE(D.FUNCAO, '') <> COALESCE(O.FUNCAO, ''). ORDER BY 1, 3, 4
// sorts by SEQ, EMPRESA and FICHA.
QList<QVariantMap> BudgetChecks::differentCharacteristics(const CheckContext &c)
{
    struct Characteristic
    {
        int seq;
        const char *type;
        const char *execution;
        const char *budget;
    };
    // seq orders the groups in the result. The economic category is compared on its first 9
    // characters only.
    static const Characteristic kCharacteristics[] = {
        {1, "FUNCAO", "D.FUNCAO", "O.FUNCAO"},
        {2, "SUBFUNCAO", "D.SUBFUNCAO", "O.SUBFUNCAO"},
        {3, "PROGRAMA", "D.PROGRAMA", "O.PROGRAMA"},
        {4, "AÇÃO", "D.PROJATIV", "O.PROJATIV"},
        {5, "CATEGORIA ECONOMICA", "SUBSTRING(D.CATEC FROM 1 FOR 9)",
         "SUBSTRING(O.CATEC FROM 1 FOR 9)"},
        {6, "FONTE", "D.FONGRUPO", "O.FONGRUPO"},
    };
    QStringList branches;
    for (const Characteristic &k : kCharacteristics) {
        const QString execution = QString::fromLatin1(k.execution);
        const QString budget = QString::fromLatin1(k.budget);
        // arg(k.seq) fills %1 first, then the three-string arg fills %2, %3 and %4. %3 and %4 each
        // appear twice, and both occurrences are replaced.
        branches << QStringLiteral("SELECT %1 AS SEQ, CAST('%2' AS VARCHAR(40)) AS TIPO, "
                                   "D.EMPRESA, D.FICHA, CAST(%3 AS VARCHAR(20)) AS EXECUCAO, "
                                   "CAST(%4 AS VARCHAR(20)) AS ORCAMENTO FROM DESDIS D INNER JOIN "
                                   "DESORC O ON O.FICHA = D.FICHA WHERE COALESCE(%3, '') <> "
                                   "COALESCE(%4, '')")
                        .arg(k.seq)
                        .arg(QString::fromUtf8(k.type), execution, budget);
    }
    return c.lookup.rows(branches.join(QStringLiteral(" UNION ALL ")) +
                         QStringLiteral(" ORDER BY 1, 3, 4"));
}

// Continues the SEQ numbering at 7 and 8, with the same column order and sort. SEQ 7 covers DOTAC
// values that differ while D.DOTAC > 0, and its difference is budget minus execution. SEQ 8 covers
// DESDIS rows with DOTAC > 0 and no DESORC row, with NULL budget and difference.
QList<QVariantMap> BudgetChecks::differentAmounts(const CheckContext &c)
{
    return c.lookup.rows(QStringLiteral(
        "SELECT 7 AS SEQ, CAST('DOTAÇÃO COM VALOR DIFERENTE' AS VARCHAR(40)) AS TIPO, D.EMPRESA, "
        "D.FICHA, D.DOTAC AS EXECUCAO, O.DOTAC AS ORCAMENTO, O.DOTAC - D.DOTAC AS DIFERENCA FROM "
        "DESDIS D INNER JOIN DESORC O ON O.FICHA = D.FICHA WHERE COALESCE(D.DOTAC, 0) <> "
        "COALESCE(O.DOTAC, 0) AND D.DOTAC > 0 "
        "UNION ALL "
        "SELECT 8 AS SEQ, CAST('DOTAÇÃO NÃO EXISTE NO ORÇAMENTO' AS VARCHAR(40)) AS TIPO, "
        "D.EMPRESA, D.FICHA, D.DOTAC AS EXECUCAO, CAST(NULL AS NUMERIC(15,2)) AS ORCAMENTO, "
        "CAST(NULL AS NUMERIC(15,2)) AS DIFERENCA FROM DESDIS D WHERE D.DOTAC > 0 AND NOT EXISTS "
        "(SELECT 1 FROM DESORC O WHERE O.FICHA = D.FICHA) "
        "ORDER BY 1, 3, 4"));
}

CheckVerdict BudgetChecks::dotations(const CheckContext &c)
{
    const QList<QVariantMap> characteristics = differentCharacteristics(c);
    const QList<QVariantMap> amounts = differentAmounts(c);
    // Both queries run first, and the report is built only when at least one returns rows.
    if (characteristics.isEmpty() && amounts.isEmpty())
        return CheckVerdict::go();

    report::ReportDocument doc =
        c.reportFrame(QStringLiteral("INCONSISTÊNCIA NAS CARACTERISTICAS DA FICHA"));
    // The last three columns have no title, because their cells carry their own labels.
    doc.columns = {ReportColumn{QStringLiteral("Entidade"), 0.8},
                   ReportColumn{QStringLiteral("Ficha"), 0.8},
                   ReportColumn{QStringLiteral("Tipo"), 2.2},
                   ReportColumn{QString(), 2},
                   ReportColumn{QString(), 2},
                   ReportColumn{QString(), 1.6}};
    doc.rows.append(CheckReport::wideRow(
        doc, QStringLiteral("As fichas do Orçamento e da Execução devem ter as mesmas "
                            "caracteristicas, os campos que serão verificadas pelo \nSAGRES são: "
                            "Função, Subfunção, Programa, Ação, Categoria Econômicas, Natureza da "
                            "Despesa, Modalidade de Aplicação,\nElemento de Despesa, Fonte de "
                            "Recurso e o valor das Dotações Orçamentárias.")));
    for (const QVariantMap &r : characteristics) {
        // TIPO is trimmed before being used as the label prefix for the execution and budget
        // cells.
        const QString type = r.value("TIPO").toString().trimmed();
        doc.rows.append(line(
            {CheckReport::text(r.value("EMPRESA")), CheckReport::text(r.value("FICHA")),
             CheckReport::text(type),
             CheckReport::labelled(type + QStringLiteral(" EXECUÇÃO: "), r.value("EXECUCAO")),
             CheckReport::labelled(type + QStringLiteral(" ORÇAMENTO: "), r.value("ORCAMENTO"))}));
    }
    for (const QVariantMap &r : amounts) {
        // Only SEQ 7 has a budget value and a difference. For example, EXECUCAO 100 and ORCAMENTO
        // 120 gives a difference cell of 20. A SEQ 8 row gets an empty labelled budget cell and no
        // sixth cell.
        const bool differs = r.value("SEQ").toInt() == 7;
        ReportCell execution = CheckReport::money(r.value("EXECUCAO"));
        execution.label = QStringLiteral("EXECUÇÃO: ");
        ReportCell budget = differs ? CheckReport::money(r.value("ORCAMENTO")) : ReportCell();
        budget.label = QStringLiteral("ORÇAMENTO: ");
        QList<ReportCell> cells{CheckReport::text(r.value("EMPRESA")),
                                CheckReport::text(r.value("FICHA")),
                                CheckReport::text(r.value("TIPO")), execution, budget};
        if (differs) {
            ReportCell difference = CheckReport::money(r.value("DIFERENCA"));
            difference.label = QStringLiteral("DIFERENÇA: ");
            cells.append(difference);
        }
        doc.rows.append(line(cells));
    }
    c.showReport(doc);
    return c.askToStop(kGoOnQuestion, CheckContext::attentionTitle(), MessageIcon::Question, false);
}

} // namespace zolt::sagres
