/*
 * Searches bank accounts for the selected company from several text filters and a list of
 * checkable account types, and returns the account number picked. The constructor builds the
 * filters and grid, fills the type list from the database, runs a first search and only then
 * connects the type list, so filling it does not search again. procurar rebuilds the whole grid
 * from the filters each time: on Enter in a field, on the Procurar button and on each type check.
 * The link group and code boxes are checked against the application links as the user leaves them,
 * opening the link search when no link matches. The chosen account is kept in a static member
 * shared by all instances and is selected again on the next search.
 */
#include "app/TFrmpesqconta.h"

#include "annexes/ApplicationLinks.h"
#include "app/ErrorBoundary.h"
#include "app/TFrmPesquisaVinculo.h"
#include "report/NumberFormat.h"
#include "shell/Prompter.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zolt::app {

namespace {
QString money(const QString &value)
{
    // The text is parsed into a Decimal and formatted as money for the debit, credit and balance
    // columns.
    return report::NumberFormat::money().format(report::Decimal::fromText(value));
}
} // namespace

TFrmpesqconta::TFrmpesqconta(std::function<QSqlDatabase()> connection,
                             const annexes::AnnexSelection &selection, shell::Prompter &prompter,
                             QWidget *parent)
    : QDialog(parent), m_connection(std::move(connection)), m_prompter(prompter),
      m_CodEmp(selection.CodEmp)
{
    setWindowTitle(QStringLiteral("Pesquisa de contas") +
                   annexes::BankAccountSearch::captionSuffix(m_CodEmp));
    resize(980, 560);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildFilters());
    layout->addWidget(new QLabel(hintText(), this));
    m_grid = new QTableWidget(this);
    // Ten columns, in the same order as the cells procurar builds for each account.
    m_grid->setColumnCount(10);
    m_grid->setHorizontalHeaderLabels({"BANCO", "CONTA", "RECUR", "DEBIT", "CREDI", "SALDO",
                                       "BALCO", "TIPO", "VINGRUPO", "VINCODIGO"});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSortingEnabled(true);
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    QPushButton *back = buttons->addButton(QStringLiteral("&Voltar"), QDialogButtonBox::RejectRole);
    ok->setAutoDefault(false);
    back->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFrmpesqconta::choose));
    // Voltar ends the dialog with result 2, which callers tell apart from the 1 returned by
    // choose.
    connect(back, &QPushButton::clicked, this, [this] { done(2); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this,
            ErrorBoundary::guard([this] { choose(); }));
    for (const QString &type : annexes::BankAccountSearch::types(m_connection(), m_CodEmp)) {
        auto *item =
            new QListWidgetItem(type.isEmpty() ? QStringLiteral("(sem tipo)") : type, m_types);
        item->setData(Qt::UserRole, type);
        item->setCheckState(Qt::Unchecked);
    }
    // Connected after the items are filled, so setting their check state above does not run a
    // search.
    connect(m_types, &QListWidget::itemChanged, this, ErrorBoundary::guard([this] { procurar(); }));
    procurar();
    m_grid->setFocus();
}

QWidget *TFrmpesqconta::buildFilters()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    auto *form = new QFormLayout;
    const auto field = [&](const QString &label, int length) {
        auto *edit = new QLineEdit(box);
        // Each box is limited to its field length; Enter in any box runs the search.
        edit->setMaxLength(length);
        form->addRow(label, edit);
        connect(edit, &QLineEdit::returnPressed, this,
                ErrorBoundary::guard([this] { procurar(); }));
        return edit;
    };
    m_account = field(QStringLiteral("N Conta"), 16);
    m_resource = field(QStringLiteral("Recurso"), 20);
    m_bank = field(QStringLiteral("N Banco"), 3);
    m_plan = field(QStringLiteral("Cod Patrim."), 6);
    m_group = field(QStringLiteral("Vínculo (grupo)"), 3);
    m_code = field(QStringLiteral("Vínculo (código)"), 3);
    m_linkNames = new QLabel(box);
    auto *links = new QPushButton(QStringLiteral("..."), box);
    links->setAutoDefault(false);
    links->setToolTip(QStringLiteral("Pesquisa de Vínculos"));
    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(links);
    linkRow->addWidget(m_linkNames, 1);
    form->addRow(QString(), linkRow);
    connect(links, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFrmpesqconta::pickLink));
    // Leaving the group box checks the group alone; leaving the code box checks group and code
    // together.
    connect(m_group, &QLineEdit::editingFinished, this,
            ErrorBoundary::guard([this] { checkLink(false); }));
    connect(m_code, &QLineEdit::editingFinished, this,
            ErrorBoundary::guard([this] { checkLink(true); }));
    row->addLayout(form);
    m_types = new QListWidget(box);
    m_types->setMaximumWidth(160);
    row->addWidget(m_types);
    auto *find = new QPushButton(QStringLiteral("&Procurar"), box);
    find->setAutoDefault(false);
    connect(find, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFrmpesqconta::procurar));
    row->addWidget(find, 0, Qt::AlignTop);
    return box;
}

void TFrmpesqconta::procurar()
{
    annexes::BankAccountSearch::Filter filter;
    filter.CodEmp = m_CodEmp;
    filter.account = m_account->text();
    filter.resource = m_resource->text();
    filter.bank = m_bank->text();
    filter.plan = m_plan->text();
    filter.linkGroup = m_group->text();
    filter.linkCode = m_code->text();
    // Only checked types are sent; none checked leaves the types list empty.
    for (int i = 0; i < m_types->count(); ++i)
        if (m_types->item(i)->checkState() == Qt::Checked)
            filter.types << m_types->item(i)->data(Qt::UserRole).toString();
    const QList<annexes::BankAccountSearch::Account> accounts =
        annexes::BankAccountSearch::find(m_connection(), filter);
    // Sorting is turned off while cells are placed, because with it on the table would re-sort
    // rows as each item is set and later items would land in the wrong rows.
    m_grid->setSortingEnabled(false);
    m_grid->setRowCount(int(accounts.size()));
    for (int row = 0; row < accounts.size(); ++row) {
        const annexes::BankAccountSearch::Account &a = accounts[row];
        const QStringList cells = {a.banco,        a.conta, a.recur, money(a.debit), money(a.credi),
                                   money(a.saldo), a.balco, a.tipo,  a.vingrupo,     a.vincodigo};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // Columns 3 to 5 hold the money values and are right-aligned.
            if (column >= 3 && column <= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(row, column, item);
        }
        // The account chosen last time is selected again when it is in the results.
        if (a.conta == s_last)
            m_grid->selectRow(row);
    }
    m_grid->setSortingEnabled(true);
}

void TFrmpesqconta::checkLink(bool withCode)
{
    if (m_checkingLink)
        return;
    const QSqlDatabase db = m_connection();
    // No value means the group, or group and code, matches a link; the names label is refreshed
    // either way.
    const std::optional<QString> missing = annexes::ApplicationLinks::missingText(
        db, m_group->text(), withCode ? m_code->text() : QString());
    showLinkNames(db);
    if (!missing)
        return;
    m_checkingLink = true; // the search takes the focus: the box must not ask again
    m_prompter.message(*missing, QStringLiteral("Atenção"), shell::MessageIcon::Warning);
    pickLink();
    m_checkingLink = false;
}

void TFrmpesqconta::pickLink()
{
    TFrmPesquisaVinculo search(m_connection, this);
    // Group and code are copied only when the link search ended with result 1 and something was
    // chosen.
    if (search.exec() == 1 && search.chosen()) {
        m_group->setText(search.chosen()->group);
        m_code->setText(search.chosen()->code);
    }
    showLinkNames(m_connection());
}

void TFrmpesqconta::showLinkNames(const QSqlDatabase &db)
{
    const auto [group, code] =
        annexes::ApplicationLinks::names(db, m_group->text(), m_code->text());
    // Shows "group / code" names, or only the group name when the code has none.
    m_linkNames->setText(group + (code.isEmpty() ? QString() : QStringLiteral(" / ") + code));
}

void TFrmpesqconta::choose()
{
    const int row = m_grid->currentRow();
    // Nothing happens with no current row or no account cell in it.
    if (row < 0 || !m_grid->item(row, 1))
        return;
    // Column 1 holds the account number, which becomes the result and the next search's
    // preselection.
    m_chosen = m_grid->item(row, 1)->text();
    s_last = m_chosen;
    done(1);
}

} // namespace zolt::app
