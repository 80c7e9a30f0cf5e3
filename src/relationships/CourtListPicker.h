#pragma once

#include "data/DataSet.h"
#include "relationships/CourtCodeList.h"
#include "shell/Prompter.h"

#include <optional>

namespace zolt::relationships {

// The court-code picker opened with F2 from the relationship grids: the revenue list of the
// revenue and deduction tabs, and the sub-element list of the economic categories, restricted to
// the row's element. It filters the list by the code and description boxes (typed text matched
// literally) and hands back the entry the user chose.
class CourtListPicker
{
public:
    struct Request
    {
        QString heading;         // pNome
        QString status;          // lblStatus
        QString code;            // initial text of the code box
        bool codeEnabled = true; // false: the code box cannot be changed
        QString element;         // sub-elements: the row's element
        QString desdobro;        // sub-elements: the row's breakdown, to position the list
    };

    explicit CourtListPicker(shell::Prompter &prompter);

    // Shows the list for the request. An unavailable list is reported to the user (the file
    // missing or unreadable) and leaves the picker empty.
    void open(const CourtCodeList &list, const Request &request);

    const Request &request() const { return m_request; }
    CourtCodeList::Kind kind() const { return m_kind; }
    data::DataSet &dataSet() { return m_rows; }
    const data::DataSet &dataSet() const { return m_rows; }

    QString code() const { return m_code; }
    QString description() const { return m_description; }
    // Typing in the code box searches at once; the description box searches on Enter or
    // "Pesquisa".
    void setCode(const QString &code);
    void setDescription(const QString &description) { m_description = description; }
    void search();

    // The entry under the cursor, if any.
    std::optional<CourtCodeEntry> current() const;
    std::optional<CourtCodeEntry> entryAt(int row) const;

    // Caption and columns of the grid.
    static QString caption() { return QStringLiteral("LISTA"); }

private:
    bool accepts(const data::DataSet::Record &record) const;

    shell::Prompter &m_prompter;
    Request m_request;
    CourtCodeList::Kind m_kind = CourtCodeList::Kind::Revenues;
    data::DataSet m_rows;
    QString m_code;
    QString m_description;
};

} // namespace zolt::relationships
