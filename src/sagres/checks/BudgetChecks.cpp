/*
 * Runs four checks of the budget against its execution. Each reads the suite database through
 * c.lookup and returns go as soon as its query finds nothing. When something is found, a check
 * warns, fills a report from c.reportFrame with its own columns, hands it to c.showReport and ends
 * with c.askToStop, whose yesStops flag matches the question's wording. The dotation check reads
 * every offending dotation in one query and derives two row lists from it, characteristics and
 * amounts. Each list is ordered by sortRows, and they are printed one after the other.
 */
#include "sagres/checks/BudgetChecks.h"

#include "sagres/RunContext.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"
#include "sagres/checks/CheckReport.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace zolt::sagres {

using report::ReportCell;
using report::ReportColumn;
using report::ReportLine;
using report::ReportRow;
using shell::MessageIcon;

namespace {

// Asks whether to go on, so it is passed with yesStops false: answering No stops the run.
const QString kGoOnQuestion = QStringLiteral("Deseja Gerar os Arquivos mesmo Assim?");

// A report row with an empty first field and one line holding the given cells in column order.
ReportRow line(const QList<ReportCell> &cells)
{
    return ReportRow{QString(), {ReportLine{cells}}};
}

} // namespace

CheckVerdict BudgetChecks::economicCategories(const CheckContext &c)
{
    // FIRST 1: only whether any category without a court code is used by a dotation whose EXTRA is
    // 'N' matters, through either CATEC or CATEC_ANT, so one row is enough.
    const QString sql = QStringLiteral(
        "SELECT FIRST 1 T.CATEC, T.ELEMENTO, T.DESDOBRO, T.NOME, T.COD_TCE FROM TABCATEC T WHERE "
        "(T.COD_TCE IS NULL OR TRIM(T.COD_TCE) = '') AND (EXISTS (SELECT 1 FROM DESPES P INNER "
        "JOIN DESDIS D ON D.FICHA = P.FICHA WHERE D.EXTRA = 'N' AND P.CATEC = T.CATEC) OR EXISTS "
        "(SELECT 1 FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE D.EXTRA = 'N' AND "
        "P.CATEC_ANT = T.CATEC))");
    if (c.lookup.rows(sql).isEmpty())
        return CheckVerdict::go();
    // Yes means interrupt here, hence yesStops true.
    return c.askToStop(
        QStringLiteral("Para essa versão do Sagres é extramente recomendável \rque seja feito o "
                       "ralacionamento das categorias econômicas,\rpara isso acesse nesse módulo "
                       "o menu \"Relacionamento das Tabelas\" \rsub item \"Relacionamento das "
                       "Categorias Econômicas\"\r\rDeseja interromper a Geração dos Arquivos?"),
        CheckContext::attentionTitle(), MessageIcon::Question, true);
}

CheckVerdict BudgetChecks::carriedOverDates(const CheckContext &c)
{
    // The year is bound as a parameter; rows come ordered by entity and commitment number, which
    // is also the report's order.
    const QList<QVariantMap> rows = c.lookup.rows(
        // From the few carried-over dotations to their commitments, by the dotation key.
        QStringLiteral("SELECT D.EMPRESA, A.NEMPG, A.DATAE, A.VADEM, A.ANO_RESTO FROM DESDIS D "
                       "LEFT JOIN DESPES A ON A.FICHA = D.FICHA WHERE D.BALCO LIKE '3211%' AND "
                       "EXTRACT(YEAR FROM A.DATAE) = ? AND A.VADEM > 0 ORDER BY D.EMPRESA, "
                       "A.NEMPG"),
        {c.run.yearNumber()});
    if (rows.isEmpty())
        return CheckVerdict::go();
    // The warning comes before the report so the user knows what the list shows; the question
    // follows the report.
    c.prompter.message(
        QStringLiteral("Existem Restos à Pagar com Data do Empenho Dentro do Exercício Atual!\r"
                       "Será Necessário Corrigir Essas Informações Antes de Continuar\r\rSerá "
                       "Exibido a Seguir uma Lista com Todos Esses Empenhos Relacionados\rNão é "
                       "Recomendado Continuar Sem Corrigir Esse Problema!"),
        CheckContext::attentionTitle(), MessageIcon::Warning);
    report::ReportDocument doc = c.reportFrame(
        QStringLiteral("RELAÇÃO DE RESTOS A PAGAR COM DATA DE EMPENHO IGUAL A DATA DO EXERCÍCIO"));
    doc.columns = {ReportColumn{QStringLiteral("Entidade"), 1},
                   ReportColumn{QStringLiteral("Empenho"), 1.5},
                   ReportColumn{QStringLiteral("Data do Emp."), 1.5},
                   ReportColumn{QStringLiteral("Valor Emp."), 2, Qt::AlignRight, true},
                   ReportColumn{QStringLiteral("Ano do Restos"), 1.2, Qt::AlignRight}};
    // Each query row becomes one report line; DATAE is printed as dd/MM/yyyy, or empty when it is
    // not a valid date.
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
    // entityType trims TIPO, so a padded "2 " still matches; an invalid entity code yields an
    // empty type and the check runs.
    if (c.lookup.entityType(c.inputs.entity) == QLatin1String("2"))
        return CheckVerdict::go();
    // For each Sagres code and source group, sums debit minus credit of accounts starting with
    // 5211 as RECEITA and 5221 as DESPESA, each cast to two decimals, and keeps only the groups
    // where they differ. Example: RECEITA 1000.00 and DESPESA 990.00 give a row with DIFERENCA
    // 10.00.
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
    // The columns are set before any wideRow call because wideRow spans the column count present
    // at that moment; with no columns, its text would span only one.
    doc.columns = {ReportColumn{QStringLiteral("CÓDIGO SAGRES"), 1.2},
                   ReportColumn{QStringLiteral("FONTE DE RECURSO"), 1.5},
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
    // The legend spans all five report columns; the entity lines below split them 1 + 3 + 1.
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
    // Every TABEMPRESA entity is listed, not only those in the errors, so the Sagres codes above
    // can be matched to names.
    for (const QVariantMap &e : c.lookup.rows(
             QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP FROM TABEMPRESA ORDER BY EMPRESA"))) {
        doc.summary.append(ReportLine{{CheckReport::text(e.value("EMPRESA")),
                                       CheckReport::text(e.value("NOME"), 3),
                                       CheckReport::text(e.value("CODAUDESP"))}});
    }
    c.showReport(doc);
    // Unlike the two checks above, a Yes here continues the export.
    return c.askToStop(kGoOnQuestion, CheckContext::attentionTitle(), MessageIcon::Question, false);
}

namespace {

// One budget characteristic compared between execution and budget: seq becomes the row's SEQ and
// first sort key, and type is the text printed in the report.
struct Characteristic
{
    int seq;
    const char *type;
    const char *column; // of the query below: execution value, "O_" + column the budget's
};

// SEQ values 1 to 6 are used here; differentAmounts uses 7 and 8, so each kind of row keeps a
// distinct number.
const Characteristic kCharacteristics[] = {
    {1, "FUNCAO", "FUNCAO"}, {2, "SUBFUNCAO", "SUBFUNCAO"},       {3, "PROGRAMA", "PROGRAMA"},
    {4, "AÇÃO", "PROJATIV"}, {5, "CATEGORIA ECONOMICA", "CATEC"}, {6, "FONTE", "FONGRUPO"},
};

// SEQ, entity, dotation: the order of both lists.
void sortRows(QList<QVariantMap> &rows)
{
    // stable_sort keeps query order among rows with equal keys. Tuples compare field by field: (1,
    // 5, 9) sorts before (2, 1, 1) because SEQ decides first.
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        const auto key = [](const QVariantMap &r) {
            return std::make_tuple(r.value("SEQ").toInt(), r.value("EMPRESA").toLongLong(),
                                   r.value("FICHA").toLongLong());
        };
        return key(a) < key(b);
    });
}

// The dotations whose budget differs in anything, read in one pass over the two tables; the
// rows of each kind are made from them.
QList<QVariantMap> offendingDotations(const CheckContext &c)
{
    // A dotation is selected when it has no budget row but a positive DOTAC, or when its budget
    // row differs in any characteristic or, with a positive DOTAC, in amount. COALESCE makes null
    // and empty compare equal. CATEC is cut to its first nine characters on both sides, under the
    // aliases that kCharacteristics names.
    return c.lookup.rows(QStringLiteral(
        "SELECT D.EMPRESA, D.FICHA, D.DOTAC, O.FICHA AS O_FICHA, O.DOTAC AS O_DOTAC, D.FUNCAO, "
        "O.FUNCAO AS O_FUNCAO, D.SUBFUNCAO, O.SUBFUNCAO AS O_SUBFUNCAO, D.PROGRAMA, O.PROGRAMA AS "
        "O_PROGRAMA, D.PROJATIV, O.PROJATIV AS O_PROJATIV, SUBSTRING(D.CATEC FROM 1 FOR 9) AS "
        "CATEC, SUBSTRING(O.CATEC FROM 1 FOR 9) AS O_CATEC, D.FONGRUPO, O.FONGRUPO AS O_FONGRUPO "
        "FROM DESDIS D LEFT JOIN DESORC O ON O.FICHA = D.FICHA WHERE (O.FICHA IS NULL AND "
        "D.DOTAC > 0) OR (O.FICHA IS NOT NULL AND (COALESCE(D.FUNCAO, '') <> COALESCE(O.FUNCAO, "
        "'') OR COALESCE(D.SUBFUNCAO, '') <> COALESCE(O.SUBFUNCAO, '') OR COALESCE(D.PROGRAMA, "
        "'') <> COALESCE(O.PROGRAMA, '') OR COALESCE(D.PROJATIV, '') <> COALESCE(O.PROJATIV, '') "
        "OR COALESCE(SUBSTRING(D.CATEC FROM 1 FOR 9), '') <> COALESCE(SUBSTRING(O.CATEC FROM 1 "
        "FOR 9), '') OR COALESCE(D.FONGRUPO, '') <> COALESCE(O.FONGRUPO, '') OR "
        "(COALESCE(D.DOTAC, 0) <> COALESCE(O.DOTAC, 0) AND D.DOTAC > 0)))"));
}

} // namespace

QList<QVariantMap> BudgetChecks::differentCharacteristics(const QList<QVariantMap> &dotations)
{
    QList<QVariantMap> rows;
    for (const QVariantMap &d : dotations) {
        // Dotations absent from the budget have nothing to compare; differentAmounts reports them
        // instead.
        if (d.value("O_FICHA").isNull())
            continue;
        for (const Characteristic &k : kCharacteristics) {
            const QString column = QString::fromLatin1(k.column);
            // Compared as text, one row per differing characteristic: a dotation that differs in
            // FUNCAO and FONGRUPO yields two rows, SEQ 1 and SEQ 6.
            const QString execution = d.value(column).toString();
            const QString budget = d.value(QStringLiteral("O_") + column).toString();
            if (execution == budget)
                continue;
            // EXECUCAO and ORCAMENTO keep the texts exactly as compared, so the report shows what
            // differed.
            rows.append({{"SEQ", k.seq},
                         {"TIPO", QString::fromUtf8(k.type)},
                         {"EMPRESA", d.value("EMPRESA")},
                         {"FICHA", d.value("FICHA")},
                         {"EXECUCAO", execution},
                         {"ORCAMENTO", budget}});
        }
    }
    sortRows(rows);
    return rows;
}

QList<QVariantMap> BudgetChecks::differentAmounts(const QList<QVariantMap> &dotations)
{
    QList<QVariantMap> rows;
    for (const QVariantMap &d : dotations) {
        const bool budgeted = !d.value("O_FICHA").isNull();
        // Amounts are compared in exact hundredths rather than as doubles, so 10.10 and 10.1 are
        // equal.
        const qint64 execution = CheckReport::hundredths(d.value("DOTAC"));
        const qint64 budget = CheckReport::hundredths(d.value("O_DOTAC"));
        // Zero or negative execution amounts are never reported. A budgeted dotation is reported
        // only when the amounts differ, and an unbudgeted one whenever its amount is positive.
        if (execution <= 0 || (budgeted && execution == budget))
            continue;
        QVariantMap row{{"SEQ", budgeted ? 7 : 8},
                        {"TIPO", budgeted ? QStringLiteral("DOTAÇÃO COM VALOR DIFERENTE")
                                          : QStringLiteral("DOTAÇÃO NÃO EXISTE NO ORÇAMENTO")},
                        {"EMPRESA", d.value("EMPRESA")},
                        {"FICHA", d.value("FICHA")},
                        {"EXECUCAO", d.value("DOTAC")}};
        if (budgeted) {
            row.insert("ORCAMENTO", d.value("O_DOTAC"));
            // Budget minus execution. Example: budget 1000.00 and execution 1234.50 give -23450
            // hundredths, formatted below as "-234.50".
            const qint64 difference = budget - execution;
            // The sign is added separately because the whole part loses it when that part is zero:
            // -5 hundredths must print as "-0.05". The cents are padded to two digits.
            row.insert("DIFERENCA", QStringLiteral("%1%2.%3")
                                        .arg(difference < 0 ? QStringLiteral("-") : QString())
                                        .arg(std::abs(difference) / 100)
                                        .arg(std::abs(difference) % 100, 2, 10, QLatin1Char('0')));
        }
        rows.append(row);
    }
    sortRows(rows);
    return rows;
}

CheckVerdict BudgetChecks::dotations(const CheckContext &c)
{
    // Both lists come from this one read, so the characteristics and the amounts describe the same
    // set of dotations.
    const QList<QVariantMap> dotations = offendingDotations(c);
    const QList<QVariantMap> characteristics = differentCharacteristics(dotations);
    const QList<QVariantMap> amounts = differentAmounts(dotations);
    if (characteristics.isEmpty() && amounts.isEmpty())
        return CheckVerdict::go();

    report::ReportDocument doc =
        c.reportFrame(QStringLiteral("INCONSISTÊNCIA NAS CARACTERISTICAS DA FICHA"));
    // The type is printed whole; the amounts beside it shrink to fit when they must.
    doc.columns = {ReportColumn{QStringLiteral("Entidade"), 0.9},
                   ReportColumn{QStringLiteral("Ficha"), 0.8},
                   ReportColumn{QStringLiteral("Tipo"), 3.3},
                   ReportColumn{QString(), 1.7},
                   ReportColumn{QString(), 1.7},
                   ReportColumn{QString(), 1.5}};
    doc.rows.append(CheckReport::wideRow(
        doc, QStringLiteral("As fichas do Orçamento e da Execução devem ter as mesmas "
                            "caracteristicas, os campos que serão verificadas pelo \nSAGRES são: "
                            "Função, Subfunção, Programa, Ação, Categoria Econômicas, Natureza da "
                            "Despesa, Modalidade de Aplicação,\nElemento de Despesa, Fonte de "
                            "Recurso e o valor das Dotações Orçamentárias.")));
    // Characteristic rows come first, each with five cells; the execution and budget values are
    // labelled with the trimmed type.
    for (const QVariantMap &r : characteristics) {
        const QString type = r.value("TIPO").toString().trimmed();
        doc.rows.append(line(
            {CheckReport::text(r.value("EMPRESA")), CheckReport::text(r.value("FICHA")),
             CheckReport::text(type),
             CheckReport::labelled(type + QStringLiteral(" EXECUÇÃO: "), r.value("EXECUCAO")),
             CheckReport::labelled(type + QStringLiteral(" ORÇAMENTO: "), r.value("ORCAMENTO"))}));
    }
    for (const QVariantMap &r : amounts) {
        // SEQ 7 is a budgeted dotation with a different value. SEQ 8 has no budget row, so its
        // budget cell is empty and no difference cell is added.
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
