/*
 * A record window for terms that tie an agent and a budget unit to a start and end date, with a
 * TermRegistry (m_logic) holding the record and the rules. The constructor builds the form,
 * connects the pickers and the code boxes, opens the logic and gives finish the grid's column
 * pairs. showRecord and showLookups copy the logic's record into the widgets. storeRecord copies
 * the widgets back, and it runs before each logic call that reads or changes the record: a pick,
 * leaving a changed code box, fill-all and confirm. storeRecord and the code-box handlers do
 * nothing unless the logic is editing and has a record.
 */
#include "app/TermWindow.h"

#include "util/TypedDate.h"

#include "app/ErrorBoundary.h"
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zolt::app {

namespace {

// Format for showing stored dates: two-digit day, two-digit month, four-digit year,
// slash-separated. This matches the 99/99/9999 input mask on the date boxes, so a shown date fills
// the mask exactly.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// A date box into the record: a date that is no day of the calendar leaves the record as it
// was (saving refuses it first), so it is never stored as no date at all.
void storeDate(data::DataSet &record, const QString &column, const QLineEdit *edit)
{
    // Any state but Invalid writes the column: a valid date as itself, and a date that is not
    // valid as a null value, which clears the column.
    const util::TypedDate typed = util::TypedDate::read(edit->text());
    if (typed.state != util::TypedDate::State::Invalid)
        record.setValue(column, typed.date.isValid() ? QVariant(typed.date) : QVariant());
}

} // namespace

// m_logic is built from the database, prompter, kind and exercise year; the pickers are moved in
// and called later by pickAgent and pickUnit.
TermWindow::TermWindow(const QSqlDatabase &db, shell::Prompter &prompter,
                       registry::TermRegistry::Kind kind, const QString &exerciseYear,
                       AgentPicker agents, UnitPicker units, QWidget *parent)
    : RecordWindowFrame(m_logic, parent), m_logic(db, prompter, kind, exerciseYear),
      m_agents(std::move(agents)), m_units(std::move(units))
{
    setWindowTitle(m_logic.windowTitle());
    auto *form = new QFormLayout;
    // Builds one form row: a code box capped at the given length and a "..." button. The button
    // goes into m_editOnly, so setControlsEditable enables it only while editing. The button is
    // returned so the caller can connect it.
    auto picked = [&](QLineEdit *&edit, const QString &label, const QString &button, int length) {
        auto *row = new QHBoxLayout;
        edit = new QLineEdit;
        edit->setMaxLength(length);
        auto *folder = new QPushButton(QStringLiteral("..."));
        folder->setObjectName(button);
        row->addWidget(edit);
        row->addWidget(folder);
        form->addRow(label, row);
        m_editOnly << folder;
        return folder;
    };
    // The agent code takes up to 10 characters; the label added below it shows the agent's CPF and
    // name.
    QPushButton *agentButton = picked(m_agent, QStringLiteral("Selecione o Agente Político:"),
                                      QStringLiteral("btnPasta"), 10);
    m_agentName = new QLabel;
    form->addRow(QString(), m_agentName);
    // The unit code takes up to 6 characters; the label below it shows the unit's name.
    QPushButton *unitButton = picked(m_unit, QStringLiteral("Selecione a Unidade Orçamentária:"),
                                     QStringLiteral("btnPasta1"), 6);
    m_unitName = new QLabel;
    form->addRow(QString(), m_unitName);
    m_start = new QLineEdit;
    // The mask keeps the slashes in place and shows '_' for each empty position, so the text read
    // by storeDate always has the dd/MM/yyyy layout.
    m_start->setInputMask(QStringLiteral("99/99/9999;_"));
    m_end = new QLineEdit;
    m_end->setInputMask(QStringLiteral("99/99/9999;_"));
    form->addRow(QStringLiteral("Data Início:"), m_start);
    form->addRow(QStringLiteral("Data Final:"), m_end);
    recordPage()->addLayout(form);
    // The caption comes from the logic. The button is edit-only, like the pickers.
    auto *fillAll = new QPushButton(m_logic.fillAllCaption());
    fillAll->setObjectName(QStringLiteral("btnPasta2"));
    m_editOnly << fillAll;
    recordPage()->addWidget(fillAll);
    // Carriage returns in the logic's warning become line feeds, so the label breaks its lines
    // there.
    auto *warning = new QLabel(m_logic.warning().replace(u'\r', u'\n'));
    warning->setStyleSheet(QStringLiteral("color: red"));
    recordPage()->addWidget(warning);
    recordPage()->addStretch();
    // This button sits on the list page and is not in m_editOnly, so setControlsEditable never
    // disables it.
    auto *deleteAll = new QPushButton(QStringLiteral("&Excluir Todos"));
    deleteAll->setObjectName(QStringLiteral("BitExcluirTodos"));
    listPage()->addWidget(deleteAll);

    connect(agentButton, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TermWindow::pickAgent));
    connect(unitButton, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TermWindow::pickUnit));
    // Leaving the agent box re-runs the look-up only when the typed code differs from the stored
    // CODIGO_AG. Tabbing through an unchanged box keeps the record as it is. Otherwise the widgets
    // are stored first, so agentLeft sees the new code.
    connect(m_agent, &QLineEdit::editingFinished, this, ErrorBoundary::guard([this] {
                if (!m_logic.isEditing() || !m_logic.hasRecord())
                    return;
                const QString typed = m_agent->text().trimmed();
                if (typed == m_logic.record().value(QStringLiteral("CODIGO_AG")).toString())
                    return;
                storeRecord();
                m_logic.agentLeft();
                showLookups();
            }));
    connect(m_unit, &QLineEdit::editingFinished, this, ErrorBoundary::guard([this] {
                if (!m_logic.isEditing() || !m_logic.hasRecord())
                    return;
                const QString typed = m_unit->text().trimmed();
                // Both sides are trimmed here, so padding in the stored UNIDADE does not count as
                // a change.
                if (typed == m_logic.record().value(QStringLiteral("UNIDADE")).toString().trimmed())
                    return;
                storeRecord();
                m_logic.unitLeft();
                showLookups();
            }));
    // The dates are checked before anything is stored: an unreadable date stops fill-all and
    // leaves the record untouched.
    connect(fillAll, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                if (!datesAccepted())
                    return;
                storeRecord();
                m_logic.fillAll();
                refresh();
            }));
    // Delete-all skips the date check and storeRecord, then refreshes the list.
    connect(deleteAll, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_logic.deleteAll();
                refresh();
            }));

    // The logic is opened only after every widget and connection exists, and before finish
    // receives the grid's column pairs.
    m_logic.open();
    finish({{QStringLiteral("CODIGO"), QStringLiteral("COD")},
            {QStringLiteral("CPF"), QStringLiteral("CPF")},
            {QStringLiteral("NOME"), QStringLiteral("NOME")},
            {QStringLiteral("UNIDADE"), QStringLiteral("COD")},
            {QStringLiteral("NOME_UNIDADE"), QStringLiteral("UNIDADE")},
            {QStringLiteral("DTINI"), QStringLiteral("DTINI")},
            {QStringLiteral("DTFIM"), QStringLiteral("DTFIM")}});
    resize(760, 520);
}

// The typed values are stored first, so the picked agent lands on the current edits. With no
// picker set, setAgent receives std::nullopt, the same value a cancelled pick gives.
void TermWindow::pickAgent()
{
    storeRecord();
    m_logic.setAgent(m_agents ? m_agents(this) : std::nullopt);
    showLookups();
    m_agent->setFocus();
}

// Works like pickAgent, but for the unit: it stores first and passes std::nullopt when no picker
// is set. Focus goes to the agent box afterwards.
void TermWindow::pickUnit()
{
    storeRecord();
    m_logic.setUnit(m_units ? m_units(this) : std::nullopt);
    showLookups();
    m_agent->setFocus();
}

// Shows the whole record: the lookups, then both dates. A null date column turns into an invalid
// QDate, which formats to an empty string, so the masked box shows only its blanks.
void TermWindow::showRecord()
{
    const bool loaded = m_logic.hasRecord();
    data::DataSet &r = m_logic.record();
    auto date = [&](const char *column) {
        return loaded ? r.value(QString::fromLatin1(column)).toDate().toString(kDateFormat)
                      : QString();
    };
    showLookups();
    m_start->setText(date("DTINI"));
    m_end->setText(date("DTFIM"));
}

// The agent and the unit with their names, as a look-up or a search leaves them; the dates keep
// what was typed.
void TermWindow::showLookups()
{
    // With no record loaded, every box and label is emptied; the agent label then holds just the
    // two-space separator.
    const bool loaded = m_logic.hasRecord();
    data::DataSet &r = m_logic.record();
    auto text = [&](const char *column) {
        return loaded ? r.value(QString::fromLatin1(column)).toString().trimmed() : QString();
    };
    m_agent->setText(text("CODIGO_AG"));
    m_agentName->setText(text("CPF") + QStringLiteral("  ") + text("NOME"));
    m_unit->setText(text("UNIDADE"));
    m_unitName->setText(text("NOME_UNIDADE"));
}

// The agent code is stored as an integer only when the whole trimmed text parses. An empty box or
// text like "12a" stores null. An empty unit stores null instead of an empty string.
void TermWindow::storeRecord()
{
    if (!m_logic.isEditing() || !m_logic.hasRecord())
        return;
    data::DataSet &r = m_logic.record();
    const QString agent = m_agent->text().trimmed();
    bool number = false;
    const int code = agent.toInt(&number);
    r.setValue(QStringLiteral("CODIGO_AG"), number ? QVariant(code) : QVariant());
    const QString unit = m_unit->text().trimmed();
    r.setValue(QStringLiteral("UNIDADE"), unit.isEmpty() ? QVariant() : QVariant(unit));
    storeDate(r, QStringLiteral("DTINI"), m_start);
    storeDate(r, QStringLiteral("DTFIM"), m_end);
}

// The dates are checked before storing, so a refused date never reaches the record. Whether the
// record is accepted is then up to the logic's ok.
bool TermWindow::confirm()
{
    if (!datesAccepted())
        return false;
    storeRecord();
    return m_logic.ok();
}

// The line edits become read-only, not disabled, so their text stays readable outside edit mode.
// Only the buttons in m_editOnly are disabled.
void TermWindow::setControlsEditable(bool editable)
{
    for (QLineEdit *edit : {m_agent, m_unit, m_start, m_end})
        edit->setReadOnly(!editable);
    for (QWidget *w : m_editOnly)
        w->setEnabled(editable);
}

// The && stops at the first refused date, so the end date is checked only when the start date
// passes.
bool TermWindow::datesAccepted()
{
    return dateAccepted(m_start) && dateAccepted(m_end);
}

// The agent code box is the first field.
QWidget *TermWindow::firstField() const
{
    return m_agent;
}

} // namespace zolt::app
