/*
 * Builds the political agent register on RecordWindowFrame. The record page has line edits and a
 * kind combo box; the list page has a search row and a record counter. Each line edit is kept in
 * m_fields with its column name. showRecord, storeRecord and setControlsEditable walk that list to
 * move values between the controls and the AgentRegistry record. confirm checks the date, stores
 * the controls and focuses the field that the registry reports as missing. Search runs from the
 * button or from Enter and refreshes the counter.
 */
#include "app/TFrmAgPolitico.h"

#include "app/ErrorBoundary.h"
#include "registry/AgentKinds.h"
#include "util/TypedDate.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zolt::app {

namespace {

// Two digits of day, two of month and four of year, the same groups as the input mask of the DATA
// field.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

TFrmAgPolitico::TFrmAgPolitico(const QSqlDatabase &db, shell::Prompter &prompter, QWidget *parent)
    : RecordWindowFrame(m_logic, parent), m_logic(db, prompter)
{
    setWindowTitle(QStringLiteral("Cadastro de Agente Político"));
    auto *form = new QFormLayout;
    // Adds a labelled edit limited to length characters, with an optional mask, and records it in
    // m_fields in form order. field() and the record methods find controls only through that list.
    auto addField = [&](const QString &label, const QString &column, int length,
                        const QString &mask = QString()) {
        auto *edit = new QLineEdit;
        edit->setMaxLength(length);
        if (!mask.isEmpty())
            edit->setInputMask(mask);
        form->addRow(label, edit);
        m_fields << std::pair{column, edit};
        return edit;
    };
    // CODIGO is only shown, never typed: setControlsEditable keeps it read-only and storeRecord
    // skips it.
    addField(QStringLiteral("Código:"), QStringLiteral("CODIGO"), 10)->setReadOnly(true);
    addField(QStringLiteral("Nome do Agente:"), QStringLiteral("NOME"), 60);
    m_kind = new QComboBox;
    // The first item carries empty data. A kind that findData cannot match shows this blank item,
    // and the blank item stores null.
    m_kind->addItem(QString(), QString());
    for (const auto &[value, name] : registry::AgentKinds::all())
        m_kind->addItem(name, value);
    form->addRow(QStringLiteral("Tipo de Agente Político"), m_kind);
    addField(QStringLiteral("CPF do Agente:"), QStringLiteral("CPF"), 15);
    addField(QStringLiteral("Cidade:"), QStringLiteral("MUNICIPIO"), 60);
    addField(QStringLiteral("RG do Agente:"), QStringLiteral("RG"), 10);
    addField(QStringLiteral("Órgão Expeditor:"), QStringLiteral("ORGAO"), 10);
    addField(QStringLiteral("UF:"), QStringLiteral("UF"), 2);
    addField(QStringLiteral("e-mail:"), QStringLiteral("EMAIL"), 50);
    // With a Qt input mask, text() still holds the slashes when no digit has been typed;
    // storeRecord hands that text to TypedDate::read.
    addField(QStringLiteral("Data Cadastro:"), QStringLiteral("DATA"), 10,
             QStringLiteral("99/99/9999;_"));
    recordPage()->addLayout(form);
    // The registry's warning separates lines with carriage returns; they become newlines, which
    // QLabel shows as line breaks.
    auto *warning = new QLabel(registry::AgentRegistry::warning().replace(u'\r', u'\n'));
    warning->setStyleSheet(QStringLiteral("color: red"));
    recordPage()->addWidget(warning);
    recordPage()->addStretch();

    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit;
    m_byCode = new QRadioButton(QStringLiteral("&Código"));
    // Only the code option needs a pointer: search reads m_byCode alone, so "Descrição" is simply
    // its unchecked state.
    auto *byName = new QRadioButton(QStringLiteral("&Descrição"));
    byName->setChecked(true);
    auto *searchButton = new QPushButton(QStringLiteral("Pesquisar"));
    searchRow->addWidget(m_search);
    searchRow->addWidget(m_byCode);
    searchRow->addWidget(byName);
    searchRow->addWidget(searchButton);
    listPage()->addLayout(searchRow);
    m_counter = new QLabel;
    connect(searchButton, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFrmAgPolitico::search));
    connect(m_search, &QLineEdit::returnPressed, this,
            ErrorBoundary::guard(this, &TFrmAgPolitico::search));

    m_logic.open();
    finish({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO")},
            {QStringLiteral("CPF"), QStringLiteral("CPF")},
            {QStringLiteral("NOME"), QStringLiteral("NOME")},
            {QStringLiteral("TIPO"), QStringLiteral("TIPO")}});
    listPage()->addWidget(m_counter);
    listPage()->addWidget(new QLabel(QStringLiteral("Clique no título da coluna para ordenar")));
    m_counter->setText(m_logic.counterText());
    resize(720, 520);
}

// Linear search of m_fields by name. A name that addField never registered gives null, so callers
// such as confirm depend on the names used above.
QLineEdit *TFrmAgPolitico::field(const QString &column) const
{
    for (const auto &[name, edit] : m_fields) {
        if (name == column)
            return edit;
    }
    return nullptr;
}

void TFrmAgPolitico::search()
{
    m_logic.search(m_search->text(), m_byCode->isChecked());
    m_counter->setText(m_logic.counterText());
}

// Clears every edit when there is no current record. DATA goes through kDateFormat, where a null
// value gives an empty string; other values are trimmed of surrounding blanks.
void TFrmAgPolitico::showRecord()
{
    const bool loaded = m_logic.hasRecord();
    data::DataSet &r = m_logic.record();
    for (const auto &[column, edit] : m_fields) {
        QVariant value = loaded ? r.value(column) : QVariant();
        if (column == QLatin1String("DATA"))
            edit->setText(value.toDate().toString(kDateFormat));
        else
            edit->setText(value.toString().trimmed());
    }
    const QString kind = loaded ? r.value(QStringLiteral("TIPO")).toString().trimmed() : QString();
    // findData gives -1 for an empty or unknown kind, and max turns that into 0, the blank first
    // item.
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(kind)));
    if (m_counter)
        m_counter->setText(m_logic.counterText());
}

void TFrmAgPolitico::storeRecord()
{
    // Does nothing without a current record.
    if (!m_logic.hasRecord())
        return;
    data::DataSet &r = m_logic.record();
    for (const auto &[column, edit] : m_fields) {
        if (column == QLatin1String("CODIGO"))
            continue;
        const QString text = edit->text().trimmed();
        if (column == QLatin1String("DATA")) {
            // A date that is no day of the calendar is refused before saving, never stored as
            // no date at all.
            const util::TypedDate typed = util::TypedDate::read(text);
            if (typed.state != util::TypedDate::State::Invalid)
                r.setValue(column, typed.date.isValid() ? QVariant(typed.date) : QVariant());
        } else {
            // An empty edit is stored as null, not as an empty string.
            r.setValue(column, text.isEmpty() ? QVariant() : QVariant(text));
        }
    }
    // The item's data, not its caption, is stored as TIPO; the blank item stores null.
    const QString kind = m_kind->currentData().toString();
    r.setValue(QStringLiteral("TIPO"), kind.isEmpty() ? QVariant() : QVariant(kind));
}

bool TFrmAgPolitico::confirm()
{
    // The date is checked before anything is stored, so a refused date leaves the record as it
    // was.
    if (!dateAccepted(field(QStringLiteral("DATA"))))
        return false;
    storeRecord();
    // ok reports one missing field, which gets the focus and keeps the record open.
    const registry::AgentRegistry::Field missing = m_logic.ok();
    switch (missing) {
    case registry::AgentRegistry::Field::Cpf:
        field(QStringLiteral("CPF"))->setFocus();
        return false;
    case registry::AgentRegistry::Field::Nome:
        field(QStringLiteral("NOME"))->setFocus();
        return false;
    case registry::AgentRegistry::Field::Tipo:
        m_kind->setFocus();
        return false;
    case registry::AgentRegistry::Field::None:
        break;
    }
    // With nothing missing, the result follows the logic's state after ok: true only when it is no
    // longer editing.
    return !m_logic.isEditing();
}

// The CPF is checked when the user leaves it with the keyboard; an invalid one keeps the focus.
bool TFrmAgPolitico::canLeave(QWidget *control)
{
    QLineEdit *cpf = field(QStringLiteral("CPF"));
    // Any other control may always be left, and so may the CPF while it is read-only. Otherwise
    // the registry's check of the CPF text decides whether the focus stays.
    if (control != cpf || cpf->isReadOnly())
        return true;
    return m_logic.checkCpf(cpf->text());
}

void TFrmAgPolitico::setControlsEditable(bool editable)
{
    for (const auto &[column, edit] : m_fields)
        edit->setReadOnly(!editable || column == QLatin1String("CODIGO"));
    m_kind->setEnabled(editable);
}

QWidget *TFrmAgPolitico::firstField() const
{
    return field(QStringLiteral("DATA"));
}

} // namespace zolt::app
