/*
 * Builds the sign-off summary of a month's delivery as a report::TableReport, from the figures
 * read back out of the written documents and from the run's record. The summary can then be
 * rendered as a PDF or flattened to plain text. build() fills the heading from the delivery header
 * and adds four sections in a fixed order. They are: the documents with record counts, hashes and
 * schema state; the journal's account-detail kinds with debits and credits; the money totals; and
 * the run's checks, answers, logged errors and schema complaints. toText and writePdf both start
 * from the same report, so the text and the PDF show the same lines.
 */
#include "delivery/SignOffSummary.h"

#include "report/FontTextMeasure.h"
#include "report/ReportDocument.h"
#include "report/ReportRenderer.h"
#include "report/TableLayouter.h"

namespace zolt::delivery {

namespace {

using report::TableCell;
using report::TableLine;
using report::TableSection;

// Matches the four column specs set in build(); wide() lines span all of them.
constexpr int Columns = 4;

QString money(qint64 hundredths)
{
    return report::ReportDocument::formatAmount(hundredths);
}

// Gives one cell per text with no spanning, so callers pass four texts to fill a row, padding with
// empty strings.
TableLine line(const QStringList &texts, bool bold = false)
{
    TableLine out;
    for (const QString &text : texts) {
        TableCell cell;
        cell.text = text;
        cell.bold = bold;
        out.cells.append(cell);
    }
    return out;
}

// A line whose text runs over the whole width, wrapped.
TableLine wide(const QString &text, bool bold = false)
{
    TableLine out;
    TableCell cell = TableCell::spanning(text, Columns, bold);
    cell.wrap = true;
    out.cells.append(cell);
    return out;
}

// The title row is bold, shaded and spans the width. The headings row is optional, and runSection
// omits it.
TableSection titled(const QString &title, const QStringList &headings = {})
{
    TableSection section;
    TableLine head = wide(title, true);
    head.shaded = true;
    section.header.append(head);
    if (!headings.isEmpty())
        section.header.append(line(headings, true));
    return section;
}

QString cpf(const QString &digits)
{
    // Only an 11-digit string is punctuated, e.g. "00011122233" becomes "000.111.222-33"; anything
    // else, empty included, is shown as given.
    if (digits.size() != 11)
        return digits;
    return QStringLiteral("%1.%2.%3-%4")
        .arg(digits.left(3), digits.mid(3, 3), digits.mid(6, 3), digits.mid(9));
}

// The account-detail kinds in the court's numbering; the generic account serves 0 and 21.
const QList<std::pair<QString, QString>> &detailKinds()
{
    static const QList<std::pair<QString, QString>> kinds = {
        {"ContaGenerica", "0/21"},
        {"DisponibilidadeFinanceira", "1"},
        {"DomicilioBancario", "2"},
        {"CredorFornecedor", "3"},
        {"IdentificadorReceitas", "4"},
        {"ReceitaArrecadar", "5"},
        {"PrevisaoReceitaOrcamentaria", "6"},
        {"DotacaoOrcamentaria", "7"},
        {"AltDotacaoOrcamentaria", "8"},
        {"EmissaoEmpenho", "9"},
        {"AnulacaoEmpenho", "10"},
        {"LiquidacaoEmpenho", "11"},
        {"PagamentoEmpenho", "12"},
        {"InscricaoRP", "13"},
        {"CancelamentoRP", "14"},
        {"LiquidacaoRP", "15"},
        {"PagamentoRP", "16"},
        {"CreditosAPagar", "17"},
        {"UnidOrcamentariaRecebedor", "18"},
        {"UnidOrcamentariaConcesso", "19"},
        {"Competencia", "20"},
    };
    return kinds;
}

QString validationState(const DocumentFigures &document, const RunRecord &run)
{
    // Absence is checked before any result, so a missing file shows "ausente" even if the run has
    // a result for it.
    if (!document.present)
        return QStringLiteral("ausente");
    // The first result whose document matches the file decides. A fatal failure shows no count;
    // otherwise the count of issues is shown. With no match, or no validation at all, the state is
    // "não validado".
    for (const validation::DocumentResult &result : run.validation) {
        if (result.document != document.file)
            continue;
        if (result.valid())
            return QStringLiteral("válido");
        return result.fatal.isEmpty()
                   ? QStringLiteral("inválido, %1 erro(s)").arg(result.issues.size())
                   : QStringLiteral("inválido");
    }
    return QStringLiteral("não validado");
}

TableSection documentsSection(const DeliveryFigures &figures, const RunRecord &run)
{
    TableSection section = titled(QStringLiteral("Documentos da remessa"),
                                  {QStringLiteral("Documento"), QStringLiteral("Registros"),
                                   QStringLiteral("Bytes"), QStringLiteral("Esquema")});
    for (const DocumentFigures &document : figures.documents) {
        int records = 0;
        // The sum covers every layout the document holds; the header is not among them.
        for (const int count : document.records)
            records += count;
        section.details.append(
            line({document.file, QString::number(records), QString::number(document.bytes),
                  validationState(document, run)},
                 true));
        // An absent document gets only its bold line, with no per-layout rows and no hash.
        if (!document.present)
            continue;
        for (auto it = document.records.cbegin(); it != document.records.cend(); ++it)
            section.details.append(line({QStringLiteral("    ") + it.key(),
                                         QString::number(it.value()), QString(), QString()}));
        section.details.append(wide(QStringLiteral("    SHA-256: ") + document.sha256));
        // When reading stopped early, the counts above are partial, and the reason is printed
        // under them.
        if (!document.readError.isEmpty())
            section.details.append(
                wide(QStringLiteral("    Leitura interrompida: ") + document.readError));
    }
    return section;
}

TableSection detailsSection(const DeliveryFigures &figures)
{
    TableSection section =
        titled(QStringLiteral("Contas correntes dos lançamentos (LancamentosContabeis.xml)"),
               {QStringLiteral("Tipo de conta corrente"), QStringLiteral("Itens"),
                QStringLiteral("Débito"), QStringLiteral("Crédito")});
    const DocumentFigures *journal = figures.document(QStringLiteral("LancamentosContabeis.xml"));
    // Without the journal, the section has its headings but no rows and no total.
    if (!journal)
        return section;
    // A copy, so that known kinds can be taken out. What remains are kinds missing from
    // detailKinds(); they are listed afterwards under their raw names and still count in the
    // total.
    QMap<QString, DocumentFigures::DetailKind> rest = journal->details;
    DocumentFigures::DetailKind total;
    const auto add = [&](const QString &label, const DocumentFigures::DetailKind &kind) {
        section.details.append(
            line({label, QString::number(kind.items), money(kind.debit), money(kind.credit)}));
        total.items += kind.items;
        total.debit += kind.debit;
        total.credit += kind.credit;
    };
    // Rows follow the court's numbering rather than the map's alphabetical order. For example,
    // DotacaoOrcamentaria prints as "7. DotacaoOrcamentaria" before "12. PagamentoEmpenho".
    for (const auto &[element, number] : detailKinds()) {
        if (rest.contains(element))
            add(QStringLiteral("%1. %2").arg(number, element), rest.take(element));
    }
    for (auto it = rest.cbegin(); it != rest.cend(); ++it)
        add(it.key(), it.value());
    TableLine sum = line({QStringLiteral("Total"), QString::number(total.items), money(total.debit),
                          money(total.credit)},
                         true);
    sum.ruleAbove = true;
    section.footer.append(sum);
    return section;
}

TableSection totalsSection(const DeliveryFigures &figures)
{
    TableSection section =
        titled(QStringLiteral("Totais"), {QStringLiteral("Item"), QStringLiteral("Registros"),
                                          QString(), QStringLiteral("Valor")});
    const DocumentFigures *commitments = figures.document(QStringLiteral("EmpenhoseRP.xml"));
    const auto amount = [&](const QString &key) {
        // Without EmpenhoseRP.xml, or without a key, the row shows 0 records and a zero value
        // instead of being omitted.
        return commitments ? commitments->amounts.value(key) : DocumentFigures::Money{};
    };
    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("Empenhos do mês"), QStringLiteral("Empenho/valorEmpenho")},
        {QStringLiteral("Retenções dos empenhos"), QStringLiteral("Retencao/valorRetencao")},
        {QStringLiteral("Restos a pagar"), QStringLiteral("RestosApagar/valorEmpenho")},
        {QStringLiteral("Retenções dos restos a pagar"),
         QStringLiteral("RetencaoRP/valorRetencao")},
    };
    for (const auto &[label, key] : rows) {
        const DocumentFigures::Money value = amount(key);
        section.details.append(
            line({label, QString::number(value.records), QString(), money(value.total)}));
    }
    const DocumentFigures *journal = figures.document(QStringLiteral("LancamentosContabeis.xml"));
    int paymentItems = 0;
    // The count takes every item of both payment kinds, while the value comes from payments(),
    // which adds only their credits.
    for (const char *kind : {"PagamentoEmpenho", "PagamentoRP"})
        paymentItems += journal ? journal->details.value(QString::fromLatin1(kind)).items : 0;
    section.details.append(
        line({QStringLiteral("Pagamentos (contas correntes 12 e 16, créditos)"),
              QString::number(paymentItems), QString(), money(SignOffSummary::payments(figures))}));
    return section;
}

void appendCapped(QList<TableLine> &lines, const QStringList &texts)
{
    // Shows at most listedLines texts. With listedLines + 3 texts, the first listedLines are
    // printed, followed by "... e mais 3".
    for (qsizetype i = 0; i < texts.size() && i < SignOffSummary::listedLines; ++i)
        lines.append(wide(QStringLiteral("    ") + texts.at(i)));
    if (texts.size() > SignOffSummary::listedLines)
        lines.append(wide(
            QStringLiteral("    ... e mais %1").arg(texts.size() - SignOffSummary::listedLines)));
}

TableSection runSection(const RunRecord &run)
{
    TableSection section = titled(QStringLiteral("Verificações, perguntas, erros e esquemas"));
    // An unset checksPassed marks a summary made without a run. The answer count below tests the
    // same field, so both show as unknown together.
    const QString unknown = QStringLiteral("não informado (resumo feito sem a geração)");
    section.details.append(
        wide(QStringLiteral("Verificações de consistência concluídas: %1")
                 .arg(run.checksPassed ? QString::number(*run.checksPassed) : unknown)));
    section.details.append(
        wide(QStringLiteral("Perguntas respondidas: %1")
                 .arg(run.checksPassed ? QString::number(run.answers.size()) : unknown)));
    for (const RunRecord::Answer &answer : run.answers)
        section.details.append(
            wide(QStringLiteral("    %1 Resposta: %2").arg(answer.question, answer.answer)));
    section.details.append(
        wide(QStringLiteral("Erros registrados em LOG_ERROS.XML: %1")
                 .arg(run.errors ? QString::number(run.errors->size()) : unknown)));
    if (run.errors)
        appendCapped(section.details, *run.errors);
    QStringList complaints;
    for (const validation::DocumentResult &result : run.validation)
        complaints << result.lines();
    // No results means "não feita"; results with no complaint lines mean every document passed;
    // otherwise the complaints are listed, capped.
    section.details.append(
        wide(QStringLiteral("Validação pelos esquemas XSD: %1")
                 .arg(run.validation.isEmpty() ? QStringLiteral("não feita")
                      : complaints.isEmpty()   ? QStringLiteral("todos os documentos válidos")
                                               : QStringLiteral("com erros"))));
    appendCapped(section.details, complaints);
    return section;
}

QString plainLine(const TableLine &line)
{
    QStringList cells;
    for (const TableCell &cell : line.cells)
        cells << cell.text;
    // A single-cell line, as wide() makes, is printed whole without padding.
    if (cells.size() == 1)
        return cells.first();
    // The first cell is padded to 56 characters and each other cell is right-aligned in 18 after a
    // space. A longer text is not cut, so it pushes the columns right.
    QString text = cells.takeFirst().leftJustified(56);
    for (const QString &cell : std::as_const(cells))
        text += QLatin1Char(' ') + cell.rightJustified(18);
    // Trailing blanks are trimmed, so empty trailing cells leave no padding.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

void appendSection(QStringList &out, const TableSection &section)
{
    // The order is header, details, child sections, then footer, so a section's total follows
    // everything nested in it.
    for (const QList<TableLine> *lines : {&section.header, &section.details}) {
        for (const TableLine &line : *lines)
            out << plainLine(line);
    }
    for (const TableSection &child : section.children)
        appendSection(out, child);
    for (const TableLine &line : section.footer)
        out << plainLine(line);
    // Only sections with a header are followed by a blank line. The body, which has only children,
    // adds none.
    if (!section.header.isEmpty())
        out << QString();
}

} // namespace

QString SignOffSummary::toText(const report::TableReport &summary)
{
    // Title, client and address lines come first, then the lines after the title and a blank line
    // before the sections.
    QStringList out = {summary.header.title, summary.header.clientName, summary.header.addressLine};
    out << summary.header.linesAfterTitle << QString();
    appendSection(out, summary.body);
    out << summary.signatureTitle;
    // Each signatory gets a line with a blank to sign on, and the text ends with a newline.
    for (const report::Signatory &signatory : summary.signatures)
        out << QStringLiteral("%1: ______________________________ (%2)")
                   .arg(signatory.role, signatory.name);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

qint64 SignOffSummary::payments(const DeliveryFigures &figures)
{
    const DocumentFigures *journal = figures.document(QStringLiteral("LancamentosContabeis.xml"));
    if (!journal)
        return 0;
    // A missing kind contributes 0 through value(), and a missing journal gives 0 above.
    return journal->details.value(QStringLiteral("PagamentoEmpenho")).credit +
           journal->details.value(QStringLiteral("PagamentoRP")).credit;
}

report::TableReport SignOffSummary::build(const DeliveryFigures &figures, const RunRecord &run)
{
    report::TableReport summary;
    // The column widths below are relative. The first column is wide and left-aligned for labels;
    // the other three are right-aligned for counts and amounts.
    summary.fontSize = 8;
    const DeliveryHeader &header = figures.header;
    summary.header.clientName = header.unitName;
    summary.header.addressLine = QStringLiteral("Unidade gestora %1").arg(header.unitCode);
    summary.header.title = QStringLiteral("RESUMO DA REMESSA AO SAGRES");
    summary.header.linesAfterTitle
        << QStringLiteral("Referência: mês %1 de %2").arg(header.month, header.year)
        << QStringLiteral("Gerado por: %1 em %2")
               .arg(run.generatedBy.isEmpty() ? QStringLiteral("-") : run.generatedBy,
                    run.generatedAt.isValid()
                        ? run.generatedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                        : QStringLiteral("-"));
    summary.header.label = QStringLiteral("RESUMO");
    summary.columns = {
        {5, Qt::AlignLeft}, {1.2, Qt::AlignRight}, {1.8, Qt::AlignRight}, {1.8, Qt::AlignRight}};
    // The order of these children is the order of the sections in both the PDF and the text.
    summary.body.children = {documentsSection(figures, run), detailsSection(figures),
                             totalsSection(figures), runSection(run)};
    summary.signatureTitle = QStringLiteral("Conferido e aprovado para envio ao TCE-PI");
    summary.signatures = {
        {QStringLiteral("CPF %1").arg(cpf(header.accountantCpf)), QStringLiteral("Contador")},
        {QStringLiteral("CPF %1").arg(cpf(header.managerCpf)), QStringLiteral("Gestor")}};
    return summary;
}

void SignOffSummary::writePdf(const report::TableReport &summary, const QString &path)
{
    const report::FontTextMeasure measure;
    // The layouter measures text with the font, and the laid-out pages are written to the path
    // with the summary's title.
    report::ReportRenderer::writePdf(report::TableLayouter(measure).layout(summary), path,
                                     summary.header.title);
}

} // namespace zolt::delivery
