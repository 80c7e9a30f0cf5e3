/*
 * Fills a read-only DataSet with the entries of a court code list and lets the user narrow it down
 * and pick one. open() resets the search state and lays out either revenue columns (code,
 * description) or sub-element columns (element, breakdown, description). It then loads the rows
 * and positions the cursor. setCode(), setDescription() and search() refilter through accepts(),
 * which reads m_kind, m_code and m_description. current() and entryAt() turn a grid row back into
 * a CourtCodeEntry, using the same column layout that open() chose.
 */
#include "relationships/CourtListPicker.h"

namespace zolt::relationships {

namespace {

const QString kCodigo = QStringLiteral("CODIGO");
const QString kDescricao = QStringLiteral("DESCRICAO");
const QString kElemento = QStringLiteral("ELEMENTO");
const QString kSub = QStringLiteral("SUB");

// Every picker column goes through this helper, so none of the picker's columns can be edited in
// the grid.
data::DataField textField(const QString &name, const QString &caption, int size)
{
    data::DataField field;
    field.name = name;
    field.caption = caption;
    field.size = size;
    field.readOnly = true;
    return field;
}

} // namespace

CourtListPicker::CourtListPicker(shell::Prompter &prompter) : m_prompter(prompter) {}

void CourtListPicker::open(const CourtCodeList &list, const Request &request)
{
    // The request is kept whole so that setCode() can check codeEnabled later. The description box
    // starts empty at each opening.
    m_request = request;
    m_kind = list.kind();
    m_code = request.code;
    m_description.clear();
    m_rows.clearFilter(); // the previous search belongs to the previous list
    // The column set depends on the list's kind and is chosen before the availability check, so
    // the fields are defined even when the list turns out to be unavailable.
    if (m_kind == CourtCodeList::Kind::Revenues) {
        m_rows.setFields({textField(kCodigo, QStringLiteral(" Código"), 256),
                          textField(kDescricao, QStringLiteral(" Descrição"), 256)});
    } else {
        m_rows.setFields({textField(kElemento, QStringLiteral(" Elemento"), 2),
                          textField(kSub, QStringLiteral("Desdobro"), 3),
                          textField(kDescricao, QStringLiteral("Descrição"), 256)});
    }
    // An unavailable list is announced and no rows are loaded. The filtering and positioning below
    // are skipped as well.
    if (!list.available()) {
        m_prompter.message(list.problem(), CourtCodeList::missingTitle(),
                           shell::MessageIcon::Information);
        return;
    }
    QList<QList<QVariant>> rows;
    if (m_kind == CourtCodeList::Kind::Revenues) {
        for (const CourtCodeEntry &entry : list.entries())
            rows.append({entry.code, entry.description});
    } else {
        // The row's element first; an element the court does not list shows the whole list.
        const QString element = request.element.trimmed();
        // Example: a row of element "30" keeps only entries whose element is exactly "30". Only
        // the request's element is trimmed before the comparison.
        for (const CourtCodeEntry &entry : list.entries()) {
            if (entry.element == element)
                rows.append({entry.element, entry.code, entry.description});
        }
        if (rows.isEmpty()) {
            for (const CourtCodeEntry &entry : list.entries())
                rows.append({entry.element, entry.code, entry.description});
        }
    }
    m_rows.loadRows(rows);
    // A prefilled code applies the filter at once; the revenue grid passes CODRE's first four
    // characters. With no code, the unfiltered list starts at its first row.
    if (!m_code.trimmed().isEmpty())
        search();
    else
        m_rows.first();
    const QString desdobro = request.desdobro.trimmed();
    // The breakdown is looked up with a leading zero, to match the three-character SUB column: a
    // row breakdown of "01" is located as "001". Revenue lists skip this step.
    if (m_kind == CourtCodeList::Kind::SubElements && !desdobro.isEmpty())
        m_rows.locate({{kSub, QStringLiteral("0") + desdobro}});
}

void CourtListPicker::setCode(const QString &code)
{
    // A locked code box ignores typing, so the deduction picker's fixed "9" keeps filtering.
    if (!m_request.codeEnabled)
        return;
    m_code = code;
    search();
}

void CourtListPicker::search()
{
    // There is nothing to filter before a list has been loaded.
    if (!m_rows.isOpen())
        return;
    // The filter calls accepts() for each record and reads the boxes as they are now. After
    // filtering, the cursor goes to the first remaining row.
    m_rows.setFilter({}, [this](const data::DataSet::Record &record) { return accepts(record); });
    m_rows.first();
}

bool CourtListPicker::accepts(const data::DataSet::Record &record) const
{
    const QString code = m_code.trimmed();
    const QString description = m_description.trimmed();
    const QString text = record.value(kDescricao).toString().trimmed().toUpper();
    // Revenues must meet both conditions: CODIGO starts with the code, and DESCRICAO contains the
    // description text, both sides uppercased. Example: code "11" with description "imp" accepts
    // codes starting "11" whose description contains "IMP".
    if (m_kind == CourtCodeList::Kind::Revenues) {
        const QString codigo = record.value(kCodigo).toString().trimmed();
        if (!code.isEmpty() && !codigo.startsWith(code))
            return false;
        return description.isEmpty() || text.contains(m_description.toUpper());
    }
    // Sub-elements: the code box wins over the description box.
    if (!m_code.isEmpty())
        return record.value(kSub).toString().trimmed().startsWith(m_code);
    // This is reached only with an empty code box; the description is then matched the same way as
    // for revenues.
    if (!m_description.isEmpty())
        return text.contains(m_description.toUpper());
    return true;
}

std::optional<CourtCodeEntry> CourtListPicker::entryAt(int row) const
{
    // Out-of-range rows yield no entry, and so does a negative current row.
    if (row < 0 || row >= m_rows.rowCount())
        return std::nullopt;
    CourtCodeEntry entry;
    if (m_kind == CourtCodeList::Kind::Revenues) {
        entry.code = m_rows.value(row, kCodigo).toString().trimmed();
    } else {
        // For sub-elements the entry's code is the SUB value, so callers receive the breakdown and
        // not a full category.
        entry.element = m_rows.value(row, kElemento).toString().trimmed();
        entry.code = m_rows.value(row, kSub).toString().trimmed();
    }
    entry.description = m_rows.value(row, kDescricao).toString().trimmed();
    return entry;
}

std::optional<CourtCodeEntry> CourtListPicker::current() const
{
    return entryAt(m_rows.currentRow());
}

} // namespace zolt::relationships
