/*
 * A dialog for setting the month in which each bank account is exported. It opens the account data
 * through BankAccountSendReference and shows it in a striped grid. It also offers a filter by
 * entity and account text, a detail message for the current account, a reference date applied to
 * all rows, saving, and leaving. The logic object is opened before any widget reads its entity
 * items or data set. Leaving by any route goes through reject(), which reverts the logic's pending
 * changes before the dialog closes.
 */
#include "app/TfrmContaCorrentePI.h"

#include "app/DialogButtons.h"

#include "app/CorrectionWidgets.h"
#include "app/ErrorBoundary.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

TfrmContaCorrentePI::TfrmContaCorrentePI(const QSqlDatabase &db, shell::Prompter &prompter,
                                         QWidget *parent)
    : QDialog(parent), m_logic(db, prompter), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Acerta Conta Corrente para Exportar para o  SAGRES"));
    // This must come first, because the entity combo and the grid below are filled from what
    // open() read.
    m_logic.open();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(correctionHeading(QStringLiteral("Relação de Contas Corrente")));

    auto *filters = new QHBoxLayout;
    auto *entityBox = new QGroupBox(QStringLiteral(" Selecione a Entidade "));
    m_entity = new QComboBox;
    // Combo positions are turned back into entities by entityOfItem(currentIndex()) in filtrar(),
    // so the items keep the order in which entityItems() returned them.
    m_entity->addItems(m_logic.entityItems());
    (new QVBoxLayout(entityBox))->addWidget(m_entity);
    auto *accountBox = new QGroupBox(QStringLiteral(" Conta Bancária "));
    m_account = new QLineEdit;
    (new QVBoxLayout(accountBox))->addWidget(m_account);
    auto *filter = new QPushButton(QStringLiteral("Filtrar"));
    auto *diary = new QPushButton(QStringLiteral("Diário"));
    filters->addWidget(entityBox, 2);
    filters->addWidget(accountBox, 1);
    filters->addWidget(filter);
    filters->addWidget(diary);
    layout->addLayout(filters);

    // The grid shows the logic's data set directly, one column per listed field, each with its own
    // heading and width; for example, field BALCO appears under heading PLANO.
    m_grid = datasetGrid(m_logic.dataSet(),
                         {{QStringLiteral("DT_INSERIR"), QStringLiteral("DATA"), 12, true},
                          {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 9},
                          {QStringLiteral("BANCO"), QStringLiteral("BC"), 3},
                          {QStringLiteral("AGENCIA"), QStringLiteral("AG"), 8},
                          {QStringLiteral("RECUR"), QStringLiteral("TITULO"), 16},
                          {QStringLiteral("BALCO"), QStringLiteral("PLANO"), 6},
                          {QStringLiteral("EMPRESA"), QStringLiteral("EP"), 2},
                          {QStringLiteral("NOME"), QStringLiteral("ENTIDADE"), 41}},
                         QColor(218, 218, 197), QColor(249, 249, 247), QColor(255, 182, 108), this);
    layout->addWidget(m_grid);

    auto *footer = new QHBoxLayout;
    // The box starts empty and offers only days of the exercise: the machine's date belongs to
    // another year as often as not, and an account stamped with it is sent in no month. The day
    // before the exercise stands for the empty box.
    m_date = new QDateEdit;
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // When the exercise year is not positive, no range is set and the widget's default range
    // stays. For exercise year Y, the range runs from 31 December of Y-1 to 31 December of Y.
    if (const int year = m_logic.exerciseYear(); year > 0)
        m_date->setDateRange(QDate(year, 1, 1).addDays(-1), QDate(year, 12, 31));
    // The special value text replaces the display only while the date equals the minimum, which is
    // why the minimum is then chosen as the starting date.
    m_date->setSpecialValueText(QStringLiteral(" "));
    // Starting at the minimum makes the box look empty, and chosenDate() returns no date until the
    // user picks a day.
    m_date->setDate(m_date->minimumDate());
    m_date->setCalendarPopup(true);
    m_date->setToolTip(QStringLiteral("Selecione a Referência que Deseja Importar no SAGRES"));
    footer->addWidget(m_date);
    footer->addWidget(new QLabel(QStringLiteral("Altere a Coluna Data de Acordo com a Refêrencia "
                                                "que\nDeseja que Conta seja Exportada para o "
                                                "SAGRES.")));
    QPushButton *all = nullptr;
    QPushButton *save = nullptr;
    QPushButton *back = nullptr;
    // The helper fills all, save and back, which are still null until this call and are connected
    // below.
    addReferenceButtons(footer, all, save, back);
    layout->addLayout(footer);

    connect(filter, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmContaCorrentePI::filtrar));
    connect(m_account, &QLineEdit::returnPressed, this,
            ErrorBoundary::guard(this, &TfrmContaCorrentePI::filtrar));
    // This shows the details of the grid's current row as a plain message. With no current row,
    // the row passed is -1.
    connect(diary, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                m_prompter.message(m_logic.accountDetails(m_grid->currentIndex().row()), QString(),
                                   shell::MessageIcon::None);
            }));
    connect(all, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                // When changeAll answers false, the focus goes back to the date box so the user
                // can pick a reference there.
                if (!m_logic.changeAll(chosenDate()))
                    m_date->setFocus();
            }));
    connect(save, &QPushButton::clicked, this, ErrorBoundary::guard([this] { m_logic.save(); }));
    // Back goes straight to the reject() override, which runs the revert under its own
    // ErrorBoundary::run.
    connect(back, &QPushButton::clicked, this, &TfrmContaCorrentePI::reject);
    withoutDefaultButton(this);
    resize(900, 560);
}

QDate TfrmContaCorrentePI::chosenDate() const
{
    // The minimum date means "empty", so it maps to a null QDate; any other day in the range is
    // returned as it is.
    return m_date->date() == m_date->minimumDate() ? QDate() : m_date->date();
}

QDateEdit *TfrmContaCorrentePI::dateBox() const
{
    return m_date;
}

void TfrmContaCorrentePI::filtrar()
{
    // The entity is derived from the combo's position, so the filter relies on the item order
    // built in the constructor.
    m_logic.filter(m_account->text(), m_logic.entityOfItem(m_entity->currentIndex()));
}

void TfrmContaCorrentePI::reject()
{
    // Esc and the close button end here too, outside any connection: the window closes even
    // when the rollback fails, and the failure is reported.
    ErrorBoundary::run([this] { m_logic.revert(); });
    // This runs after the revert has been attempted, so the dialog closes with result Rejected
    // whatever the revert did.
    QDialog::reject();
}

} // namespace zolt::app
