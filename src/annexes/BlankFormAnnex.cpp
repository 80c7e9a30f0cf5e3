/*
 * One class serves three hand-filled annexes. The number, titles, orientation, columns and
 * headings all follow m_form. No data is read: builder turns any row into an empty line. complete
 * then clears the no-data text and adds fifteen ruled blank lines. For the two pension forms it
 * also adds a five-column instalment table with four ruled blank lines.
 */
#include "annexes/BlankFormAnnex.h"

#include "annexes/AnnexLines.h"

namespace zolt::annexes {

using report::TableCell;
using report::TableColumn;
using report::TableLine;

// SelectionProcesses breaks out to the shared return of 14, so every enumerator is named in the
// switch and the function still ends in a return.
int BlankFormAnnex::number() const
{
    switch (m_form) {
    case Form::PensionDebts:
        return 3;
    case Form::PensionCredits:
        return 4;
    case Form::SelectionProcesses:
        break;
    }
    return 14;
}

// Follows number(): 3 gives III, 4 gives IV, and anything else gives XIV.
QString BlankFormAnnex::roman() const
{
    return number() == 3   ? QStringLiteral("III")
           : number() == 4 ? QStringLiteral("IV")
                           : QStringLiteral("XIV");
}

QString BlankFormAnnex::title() const
{
    switch (m_form) {
    case Form::PensionDebts:
        return QStringLiteral("RELAÇÃO DOS DÉBITOS JUNTO AO RPPS");
    case Form::PensionCredits:
        return QStringLiteral("RELAÇÃO DOS CRÉDITOS A RECEBER PELO RPPS");
    case Form::SelectionProcesses:
        break;
    }
    return QStringLiteral("PROCESSO SELETIVO SIMPLIFICADO REALIZADO");
}

QString BlankFormAnnex::publishingTitle() const
{
    switch (m_form) {
    case Form::PensionDebts:
        return QStringLiteral("TCE-PI - Anexo 03 - Relação dos Débitos Junto ao RPPS");
    case Form::PensionCredits:
        return QStringLiteral("TCE-PI - Anexo 04 - Relação dos Créditos Junto ao RPPS");
    case Form::SelectionProcesses:
        break;
    }
    return QStringLiteral("TCE-PI - Anexo 14 - Processo Seletivo Simplificado Realizado");
}

report::Orientation BlankFormAnnex::orientation() const
{
    return pension() ? report::Orientation::Landscape : report::Orientation::Portrait;
}

// The pension forms have ten columns: competence, four pairs of server and employer amounts, and
// the balance. The selection form has six.
QList<TableColumn> BlankFormAnnex::columns() const
{
    return QList<TableColumn>(pension() ? 10 : 6, TableColumn{1, Qt::AlignHCenter});
}

QList<TableLine> BlankFormAnnex::headings() const
{
    if (!pension())
        return {lines::headings({QStringLiteral("Lei Nº"), QStringLiteral("PROCESSO\nLICITATÓRIO"),
                                 QStringLiteral("CNPJ DA EMPRESA\nREALIZADORA DA SELEÇÃO"),
                                 QStringLiteral("PUBLICAÇÃO\nEDITAL"),
                                 QStringLiteral("PUBLICAÇÃO\nCONVOCAÇÃO"),
                                 QStringLiteral("DATA PUBLICAÇÃO\nDA CONVOCAÇÃO")})};
    // Two-level headings: each pair of columns under its group heading.
    TableLine top;
    // The empty first cell and the empty last cell sit over Competência and the balance. This
    // makes 1 + 4×2 + 1 = 10 cells, lining up with the ten columns.
    top.cells = {lines::bold(QString())};
    for (const char *group :
         {"Base de cálculo R$", "Alíquota %", "Valor Devido R$", "Valor Pago R$"})
        top.cells.append(lines::bold(QString::fromUtf8(group), 2));
    top.cells.append(lines::bold(QString()));
    TableLine sub;
    sub.cells = {lines::bold(QStringLiteral("Competência"))};
    // One server/employer pair for each of the four group headings above.
    for (int i = 0; i < 4; ++i)
        sub.cells << lines::bold(QStringLiteral("Servidor"))
                  << lines::bold(QStringLiteral("Patronal"));
    sub.cells.append(lines::bold(QStringLiteral("Saldo a Pagar R$")));
    return {top, sub};
}

report::SectionBuilder BlankFormAnnex::builder(const AnnexSelection &) const
{
    // A builder with no summed columns whose line maker returns an empty line for any row.
    return report::SectionBuilder({}, [](const Row &) { return TableLine(); });
}

void BlankFormAnnex::complete(report::TableReport &report, const AnnexSelection &,
                              const AnnexFrame &) const
{
    // A form to fill in, not an empty listing: ruled lines to write on.
    report.noDataText.clear();
    for (int i = 0; i < 15; ++i) {
        TableLine blank = lines::of({QStringLiteral(" ")});
        blank.ruleBelow = true;
        report.body.details.append(blank);
    }
    if (!pension())
        return;
    report::SummaryTable table;
    // Debts and credits differ only in the table's title and in the last three headings.
    const bool debts = m_form == Form::PensionDebts;
    table.title =
        debts
            ? QStringLiteral("Relação dos Débitos Junto ao RPPS-Parcelamentos")
            : QStringLiteral("Relação de Crédito Junto ao Executivo e Legislativo - Parcelamento");
    // Five equal centred columns, one per heading.
    table.columns = QList<TableColumn>(5, TableColumn{1, Qt::AlignHCenter});
    table.headings = {lines::headings(
        debts ? QStringList{QStringLiteral("Data do acordo"), QStringLiteral("Nº Parcelas"),
                            QStringLiteral("Saldo Inicial R$"), QStringLiteral("Valor Pago R$"),
                            QStringLiteral("Saldo a Pagar R$")}
              : QStringList{QStringLiteral("Data do acordo"), QStringLiteral("Nº Parcelas"),
                            QStringLiteral("Valor Parcelado R$"),
                            QStringLiteral("Crédito Recebido R$"),
                            QStringLiteral("Crédito a Receber R$")})};
    // Blank lines to write on.
    for (int i = 0; i < 4; ++i) {
        TableLine blank = lines::of({QStringLiteral(" ")});
        blank.ruleBelow = true;
        table.rows.append(blank);
    }
    report.tables.append(table);
}

} // namespace zolt::annexes
