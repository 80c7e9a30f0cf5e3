/*
 * Searches the warehouse units and sectors through annexes::WarehouseUnits and lets the user pick
 * one. The constructor builds an options row with three radio buttons, a text box and a search
 * button, then a read-only two-column grid and a row of move buttons with a status label, OK and
 * Voltar. It then restores the option saved in the settings file. pesquisar fills the grid, moveTo
 * keeps the status on the current row, and choose stores code and name before closing with 1.
 * Every close passes through done, which writes the option back first.
 */
#include "app/TFrmPesqDestino.h"

#include "annexes/WarehouseUnits.h"
#include "app/ErrorBoundary.h"
#include "app/GridEnterKey.h"
#include "shell/Prompter.h"
#include "shell/config/ConfigError.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/IniFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zolt::app {

namespace {
// Section and key under which the option index is written on closing and read back on the next
// opening.
const QString kSection = QStringLiteral("FrmPesqDestino");
const QString kKey = QStringLiteral("OPC");
} // namespace

QString TFrmPesqDestino::settingsFile()
{
    const QString folder = config::ConfigLocator::programFolder();
    const QString found = config::IniFile::findFile(folder, QStringLiteral("Compras.ini"));
    // When findFile finds nothing, this falls back to the plain path in the program folder, so
    // there is always a file to load and write.
    return found.isEmpty() ? QDir(folder).filePath(QStringLiteral("Compras.ini")) : found;
}

TFrmPesqDestino::TFrmPesqDestino(std::function<QSqlDatabase()> connection, QString iniPath,
                                 shell::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_connection(std::move(connection)), m_iniPath(std::move(iniPath)),
      m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Pesquisa Unidade / Setor"));
    resize(620, 480);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildOptions());
    // No rows until the first search. The two columns, code and name, are the pair that choose
    // returns.
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Unidade / Setor")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildMoves());
    connect(m_grid, &QTableWidget::cellDoubleClicked, this,
            ErrorBoundary::guard([this] { choose(); }));
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            ErrorBoundary::guard([this](int row) { moveTo(row); }));
    // Enter in the grid chooses the current row, like a double click or OK.
    GridEnterKey::installChoosing(m_grid, [this] { choose(); });
    // The stored text defaults to "0", and toInt gives 0 for anything that is not a number.
    // setOption also maps an out-of-range index to the first option.
    const int remembered =
        config::IniFile::load(m_iniPath).value(kSection, kKey, QStringLiteral("0")).toInt();
    // Must follow buildOptions: optionChanged works on m_text.
    setOption(remembered);
    m_text->setFocus();
}

QWidget *TFrmPesqDestino::buildOptions()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    auto *box = new QGroupBox(QStringLiteral(" Opções de Pesquisa: "), row);
    auto *options = new QVBoxLayout(box);
    // Buttons are added to m_options in caption order. pesquisar casts that index straight to
    // WarehouseUnits::SearchOption and compares index 0 with Code, so this order has to agree with
    // that enumeration.
    for (const QString &caption : {QStringLiteral("&1- Código"), QStringLiteral("&2- Começa com"),
                                   QStringLiteral("&3- Contém")}) {
        auto *option = new QRadioButton(caption, box);
        options->addWidget(option);
        m_options << option;
        connect(option, &QRadioButton::toggled, this, ErrorBoundary::guard([this](bool on) {
                    // The button being switched off also emits toggled, with false; only the one
                    // switched on reacts.
                    if (on)
                        optionChanged();
                }));
    }
    layout->addWidget(box);
    m_text = new QLineEdit(row);
    layout->addWidget(m_text, 1, Qt::AlignBottom);
    auto *search = new QPushButton(QStringLiteral("&Pesquisar"), row);
    // None of the buttons here is an auto-default, so Enter is left to the text box, which
    // searches through returnPressed, and to the grid, which chooses.
    search->setAutoDefault(false);
    layout->addWidget(search, 0, Qt::AlignBottom);
    connect(search, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFrmPesqDestino::pesquisar));
    connect(m_text, &QLineEdit::returnPressed, this,
            ErrorBoundary::guard(this, &TFrmPesqDestino::pesquisar));
    return row;
}

QWidget *TFrmPesqDestino::buildMoves()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    // Each move computes a target row, and the click handler ignores any target outside
    // 0..rowCount-1. So "<" on the first row, ">" on the last, and any move in an empty grid do
    // nothing. For example, with 5 rows and row 4 current, ">" gives 5 and is ignored.
    const QList<std::pair<QString, std::function<int()>>> moves = {
        {QStringLiteral("|<"), [] { return 0; }},
        {QStringLiteral("<"), [this] { return m_grid->currentRow() - 1; }},
        {QStringLiteral(">"), [this] { return m_grid->currentRow() + 1; }},
        {QStringLiteral(">|"), [this] { return m_grid->rowCount() - 1; }}};
    for (const auto &[caption, target] : moves) {
        auto *button = new QPushButton(caption, row);
        button->setAutoDefault(false);
        button->setMaximumWidth(40);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, ErrorBoundary::guard([this, target] {
                    const int wanted = target();
                    if (wanted >= 0 && wanted < m_grid->rowCount())
                        m_grid->setCurrentCell(wanted, 0);
                }));
    }
    m_status = new QLabel(row);
    layout->addWidget(m_status, 1);
    auto *buttons = new QDialogButtonBox(row);
    QPushButton *ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton *back = buttons->addButton(QStringLiteral("&Voltar"), QDialogButtonBox::RejectRole);
    ok->setAutoDefault(false);
    back->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFrmPesqDestino::choose));
    // Voltar closes through the overridden done, so the option is saved on this path too.
    connect(back, &QPushButton::clicked, this, [this] { done(2); });
    return row;
}

int TFrmPesqDestino::option() const
{
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            return i;
    // No button checked counts as option 0.
    return 0;
}

void TFrmPesqDestino::setOption(int option)
{
    // setChecked emits toggled only when the state changes, so the direct call below also covers a
    // button that was already checked.
    m_options.value(option >= 0 && option < m_options.size() ? option : 0)->setChecked(true);
    optionChanged();
}

void TFrmPesqDestino::optionChanged()
{
    const bool byCode = option() == 0;
    m_text->setValidator(nullptr);
    if (byCode) {
        // For a code search the text is cut to digits only and then to 9 characters, so "12a34"
        // becomes "1234". The validator then accepts only up to 9 digits. Other options run
        // without a validator and allow 60 characters.
        m_text->setText(m_text->text().remove(QRegularExpression(QStringLiteral("\\D"))).left(9));
        m_text->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,9}")), m_text));
    }
    m_text->setMaxLength(byCode ? 9 : 60);
}

void TFrmPesqDestino::pesquisar()
{
    const auto searchOption = static_cast<annexes::WarehouseUnits::SearchOption>(option());
    if (searchOption == annexes::WarehouseUnits::SearchOption::Code)
        m_text->setText(annexes::WarehouseUnits::padded(m_text->text()));
    const QList<std::pair<QString, QString>> units =
        annexes::WarehouseUnits::search(m_connection(), searchOption, m_text->text());
    m_grid->setRowCount(int(units.size()));
    for (int row = 0; row < units.size(); ++row) {
        m_grid->setItem(row, 0, new QTableWidgetItem(units[row].first));
        m_grid->setItem(row, 1, new QTableWidgetItem(units[row].second));
    }
    // An empty result leaves no current cell. moveTo is called explicitly because the row count
    // shown in the status changes even when the current cell does not, and then no
    // currentCellChanged is emitted.
    m_grid->setCurrentCell(units.isEmpty() ? -1 : 0, 0);
    moveTo(m_grid->currentRow());
    if (!units.isEmpty())
        m_grid->setFocus();
}

void TFrmPesqDestino::moveTo(int row)
{
    // Shows the current position counting from 1, and the row count. Row 2 of 10 reads " Registro
    // 3 de 10", and no current row reads " Registro 0 de 10".
    m_status->setText(QStringLiteral(" Registro ") + QString::number(row < 0 ? 0 : row + 1) +
                      QStringLiteral(" de ") + QString::number(m_grid->rowCount()));
}

void TFrmPesqDestino::choose()
{
    const int row = m_grid->currentRow();
    // Without a current row, or with no item in its code cell, nothing is chosen and the dialog
    // stays open.
    if (row < 0 || !m_grid->item(row, 0))
        return;
    m_chosen = std::pair{m_grid->item(row, 0)->text(), m_grid->item(row, 1)->text()};
    done(1);
}

// Runs for every close that reaches done, including QDialog's own reject with result 0. A
// ConfigError while writing only shows a warning through the prompter, and the dialog still closes
// with the given result.
void TFrmPesqDestino::done(int result)
{
    try {
        config::IniFile::writeValues(m_iniPath, kSection, {{kKey, QString::number(option())}});
    } catch (const config::ConfigError &error) {
        m_prompter.message(error.message(), QStringLiteral("Atenção"), shell::MessageIcon::Warning);
    }
    QDialog::done(result);
}

} // namespace zolt::app
