/*
 * Lists the multi-year plan's actions for the budget guidelines, grouped by entity and then by
 * programme. The query ignores the selection and takes every action in the plan tables as distinct
 * rows, ordered by entity, programme and goal code. The builder prints each row as an "Ação" line
 * under an entity header and a programme header with the programme's name and objective. complete
 * replaces the standard header lines with one naming the frame's year, and clears the label and
 * the signatures.
 */
#include "annexes/GoalsAnnex.h"

#include "annexes/AnnexLines.h"

namespace zolt::annexes {

using report::SectionBuilder;
using report::TableColumn;
using report::TableLine;

namespace {
// A column's text with spaces trimmed. A column the row lacks gives an empty string.
QString field(const Annex::Row &row, const char *name)
{
    return row.value(QString::fromLatin1(name)).toString().trimmed();
}

// A plain cell that wraps, for long names and objectives.
report::TableCell memo(const QString &text, int span)
{
    report::TableCell cell = lines::cell(text, span);
    cell.wrap = true;
    return cell;
}
} // namespace

QList<TableColumn> GoalsAnnex::columns() const
{
    // Five columns, matching the five headings and the five cells of each detail line.
    return {TableColumn{1.2, Qt::AlignLeft}, TableColumn{1.2, Qt::AlignLeft},
            TableColumn{6, Qt::AlignLeft}, TableColumn{1.4, Qt::AlignRight},
            TableColumn{2, Qt::AlignLeft}};
}

QList<TableLine> GoalsAnnex::headings() const
{
    return {lines::headings({QStringLiteral("CLASSE"), QStringLiteral("CÓDIGO"),
                             QStringLiteral("DENOMINAÇÃO"), QStringLiteral("META"),
                             QStringLiteral("UNIDADE")})};
}

AnnexQuery GoalsAnnex::query(const AnnexSelection &) const
{
    // "6" orders by the sixth select column, CODIGOMETA. There are no placeholders, so the values
    // list is empty.
    return {
        QStringLiteral("SELECT DISTINCT A.EMPRESA, TE.NOME, E.PROGRAMA, P.NOME AS NOMEPROGRAMA, "
                       "P.OBJETIVO, E.PROGRAMA || PJ.PROJATIV AS CODIGOMETA, "
                       "PJ.NOME AS DESCRICAO_CODIGOMETA, P.PUBLICO, PJ.UNIDADE, A.META2 AS META "
                       "FROM PPA_ACOES A "
                       "INNER JOIN PPA_PROGRAMA E ON E.CODPROG = A.CODPROG "
                       "INNER JOIN PPA_CADASTRO B ON B.CODLEI = A.CODLEI "
                       "INNER JOIN TABPROGRAMA P ON P.PROGRAMA = E.PROGRAMA "
                       "INNER JOIN TABEMPRESA TE ON TE.EMPRESA = A.EMPRESA "
                       "INNER JOIN TABPROJATIV PJ ON PJ.PROJATIV = A.PROJATIV "
                       "ORDER BY A.EMPRESA, E.PROGRAMA, 6"),
        {}};
}

SectionBuilder GoalsAnnex::builder(const AnnexSelection &) const
{
    // No sum fields, so the groups carry no sums and no total lines are built.
    SectionBuilder builder({}, [](const Row &r) {
        TableLine line;
        line.cells = {lines::cell(QStringLiteral("Ação")), lines::cell(field(r, "CODIGOMETA")),
                      memo(field(r, "DESCRICAO_CODIGOMETA"), 1),
                      lines::cell(report::NumberFormat::quantity().format(
                          report::Decimal::fromVariant(r.value(QStringLiteral("META"))))),
                      lines::cell(field(r, "UNIDADE"))};
        return line;
    });
    SectionBuilder::Level entity;
    entity.key = [](const Row &r) { return field(r, "EMPRESA"); };
    entity.header = [](const SectionBuilder::Group &g) {
        TableLine line;
        line.cells = {lines::bold(QStringLiteral("ORGÃO")),
                      lines::bold(QStringLiteral("%1").arg(g.key.toInt(), 2, 10, QLatin1Char('0'))),
                      lines::bold(field(*g.first, "NOME"), 3)};
        line.shaded = true;
        return QList<TableLine>{line};
    };
    builder.addLevel(entity);
    SectionBuilder::Level program;
    program.key = [](const Row &r) { return field(r, "PROGRAMA"); };
    program.header = [](const SectionBuilder::Group &g) {
        TableLine name;
        name.cells = {lines::bold(QStringLiteral("Programa")), lines::bold(g.key),
                      memo(field(*g.first, "NOMEPROGRAMA"), 3)};
        // memo builds a plain cell, so bold is set here to match the other header cells.
        name.cells.last().bold = true;
        TableLine objective;
        // The blank code cell keeps the objective under the programme's name.
        objective.cells = {lines::cell(QStringLiteral("Objetivo")), lines::cell(QString()),
                           memo(field(*g.first, "OBJETIVO"), 3)};
        objective.ruleBelow = true;
        return QList<TableLine>{name, objective};
    };
    builder.addLevel(program);
    return builder;
}

void GoalsAnnex::complete(report::TableReport &report, const AnnexSelection &,
                          const AnnexFrame &frame) const
{
    // The working year of the client record, never a year written into the layout.
    report.header.lines.clear();
    report.header.linesAfterTitle = {
        QStringLiteral("DIRETRIZES ORÇAMENTÁRIAS PARA O EXERCÍCIO FINANCEIRO DE ") + frame.year};
    report.header.label.clear();
    report.signatures.clear();
}

} // namespace zolt::annexes
