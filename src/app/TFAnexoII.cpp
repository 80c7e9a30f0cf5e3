/*
 * Asks for annex II's month and filter, either one unit or sector or the whole entity, and prints
 * the warehouse flow. The unit box is visible only while the unit option is checked. Its code,
 * digits only, is padded and looked up when editing ends, and TFrmPesqDestino opens when the
 * lookup fails; F2 and "..." also open it. print rebuilds the period with the chosen month and
 * stores the option. For the unit option only, it also stores the code and name, then runs
 * AnnexPrintCommand with WarehouseFlowAnnex.
 */
#include "app/TFAnexoII.h"

#include "annexes/WarehouseFlowAnnex.h"
#include "annexes/WarehouseUnits.h"
#include "app/ErrorBoundary.h"
#include "app/TFrmPesqDestino.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

namespace zolt::app {

QString TFAnexoII::captionText(const QString &CodEmp)
{
    // Only "00" is consolidated; for example "12" gives "Almoxarifado (Empresa: 12)".
    return CodEmp == QLatin1String("00")
               ? QStringLiteral("Almoxarifado (Consolidado)")
               : QStringLiteral("Almoxarifado (Empresa: ") + CodEmp + QLatin1Char(')');
}

TFAnexoII::TFAnexoII(const AnnexPrintContext &context, const annexes::AnnexSelection &selection,
                     shell::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_context(context), m_selection(selection), m_prompter(prompter)
{
    setWindowTitle(captionText(selection.CodEmp));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("  Demonstivo do Fluxo do Almoxarifado"), this);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    heading->setFont(font);
    layout->addWidget(heading);
    auto *monthRow = new QHBoxLayout;
    monthRow->addWidget(new QLabel(QStringLiteral("MÊS"), this));
    m_month = new QComboBox(this);
    m_month->addItems(annexes::AnnexPeriod::monthItems());
    // The combo index is the month minus one, so month 3 selects index 2; print adds the one back.
    m_month->setCurrentIndex(selection.period.month() - 1);
    monthRow->addWidget(m_month, 1);
    layout->addLayout(monthRow);
    auto *options = new QGroupBox(QStringLiteral(" Opções de Filtro "), this);
    auto *optionLayout = new QVBoxLayout(options);
    m_byUnit = new QRadioButton(QStringLiteral("Unidade / Setor"), options);
    auto *byEntity = new QRadioButton(
        QStringLiteral("Entidade Contábil (Cadastro de Unidade / Setor)"), options);
    m_byUnit->setChecked(true);
    optionLayout->addWidget(m_byUnit);
    optionLayout->addWidget(byEntity);
    layout->addWidget(options);
    m_unitBox = new QGroupBox(QStringLiteral(" Unidade / Setor "), this);
    auto *unitLayout = new QHBoxLayout(m_unitBox);
    m_code = new QLineEdit(m_unitBox);
    m_code->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), m_code));
    m_code->setMaximumWidth(110);
    m_name = new QLineEdit(m_unitBox);
    m_name->setReadOnly(true);
    auto *find = new QPushButton(QStringLiteral("..."), m_unitBox);
    find->setAutoDefault(false);
    unitLayout->addWidget(m_code);
    unitLayout->addWidget(find);
    unitLayout->addWidget(m_name, 1);
    layout->addWidget(m_unitBox);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *print =
        buttons->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::AcceptRole);
    QPushButton *back = buttons->addButton(QStringLiteral("Voltar"), QDialogButtonBox::RejectRole);
    print->setAutoDefault(false);
    back->setDefault(true);
    layout->addWidget(buttons);
    // The two radio buttons share one group box and exclude each other, so checking the entity
    // option unchecks the unit option and hides the unit box.
    connect(m_byUnit, &QRadioButton::toggled, m_unitBox, &QWidget::setVisible);
    connect(m_code, &QLineEdit::editingFinished, this,
            ErrorBoundary::guard(this, &TFAnexoII::checkUnit));
    connect(find, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFAnexoII::pickUnit));
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), m_code);
    // WidgetShortcut makes F2 act only while the code field has focus.
    f2->setContext(Qt::WidgetShortcut);
    connect(f2, &QShortcut::activated, this, ErrorBoundary::guard(this, &TFAnexoII::pickUnit));
    connect(print, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFAnexoII::print));
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

void TFAnexoII::checkUnit()
{
    // An empty code clears the name without any lookup.
    if (m_code->text().trimmed().isEmpty()) {
        m_name->clear();
        return;
    }
    // The field shows the padded code, and the lookup below uses that same text.
    m_code->setText(annexes::WarehouseUnits::padded(m_code->text()));
    // An unknown code opens the search. If the search is cancelled, the padded code stays in the
    // field and the name keeps its previous text.
    if (const auto name = annexes::WarehouseUnits::nameOf(m_context.connection(), m_code->text()))
        m_name->setText(*name);
    else
        pickUnit();
}

void TFAnexoII::pickUnit()
{
    TFrmPesqDestino search(m_context.connection, TFrmPesqDestino::settingsFile(), m_prompter, this);
    // chosen() is optional; its first part is the code and its second part the name, and both
    // fields are filled only when the search was accepted with a choice.
    if (search.exec() == 1 && search.chosen()) {
        m_code->setText(search.chosen()->first);
        m_name->setText(search.chosen()->second);
    }
}

void TFAnexoII::print()
{
    // The year is kept from the caller's selection and the month is the combo index plus one, so
    // index 11 gives month 12.
    m_selection.period =
        annexes::AnnexPeriod(m_selection.period.year(), m_month->currentIndex() + 1);
    // 0 means the unit option and 1 the entity. The unit code and name are blanked for the entity
    // option, so a unit typed earlier does not reach the annex.
    m_selection.warehouseOption = m_byUnit->isChecked() ? 0 : 1;
    m_selection.unitCode = m_byUnit->isChecked() ? m_code->text().trimmed() : QString();
    m_selection.unitName = m_byUnit->isChecked() ? m_name->text() : QString();
    const annexes::WarehouseFlowAnnex annex;
    AnnexPrintCommand::run(m_context, annex, m_selection, m_prompter, this);
}

} // namespace zolt::app
