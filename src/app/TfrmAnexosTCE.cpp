/*
 * Window for picking and producing annex reports. The month, link and entity choices are passed to
 * AnnexSelectionLogic. A click on a row asks the logic for a Step, which leads to a message, a
 * dedicated annex window, or a direct print through AnnexPrintCommand. Rows the logic reports as
 * done, or that were just opened or printed, get a check icon.
 */
#include "app/TfrmAnexosTCE.h"

#include "annexes/AnnexCatalog.h"
#include "app/ErrorBoundary.h"
#include "app/TFAnexoI.h"
#include "app/TFAnexoII.h"
#include "app/TFAnexoIX.h"
#include "app/TFAnexoVII.h"
#include "app/TFrmPesquisaVinculo.h"
#include "shell/Prompter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zolt::app {

namespace {
// The box accepts zero to three digits, so it may be left empty. The validator is parented to the
// box.
QLineEdit *threeDigits(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), box));
    box->setMaximumWidth(50);
    return box;
}
} // namespace

TfrmAnexosTCE::TfrmAnexosTCE(AnnexPrintContext context, int year, shell::Prompter &prompter,
                             QWidget *parent)
    : QWidget(parent), m_context(std::move(context)), m_prompter(prompter), m_logic(year)
{
    setWindowTitle(QStringLiteral("Impressão de Anexos"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(
        QStringLiteral("Anexos - ") + annexes::AnnexSelectionLogic::resolutionText(), this);
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(buildChoices());
    m_list = new QTreeWidget(this);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("ANEXOS"), QStringLiteral("DEMONSTRATIVOS")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_list, 1);
    fillList();
    // The row index passed to produce is the clicked item's position among the top-level items,
    // which matches its index in the catalogue.
    connect(m_list, &QTreeWidget::itemClicked, this,
            ErrorBoundary::guard(
                [this](QTreeWidgetItem *item) { produce(m_list->indexOfTopLevelItem(item)); }));
    // Adding items to the empty, non-editable combo selects the first one, so its
    // currentTextChanged tells the logic the first entity.
    m_entity->addItems(annexes::AnnexSelectionLogic::entityItems(m_context.connection()));
    m_entity->setCurrentIndex(0);
}

QWidget *TfrmAnexosTCE::buildChoices()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    auto *monthBox = new QGroupBox(QStringLiteral(" Mês de Referência "), row);
    m_month = new QComboBox(monthBox);
    m_month->addItems(annexes::AnnexPeriod::monthItems());
    m_month->setMaxVisibleItems(12);
    m_month->setPlaceholderText(QStringLiteral(" <Escolha o Mês>"));
    // The month starts with no selection behind the placeholder. The index is set before the
    // connection below, so the logic gets no month until one is picked.
    m_month->setCurrentIndex(-1);
    (new QVBoxLayout(monthBox))->addWidget(m_month);
    // Combo indexes start at 0, so the first item becomes month 1.
    connect(m_month, &QComboBox::currentIndexChanged, this,
            ErrorBoundary::guard([this](int index) { m_logic.setMonth(index + 1); }));

    m_linkBox = new QGroupBox(QStringLiteral(" Vinculo "), row);
    auto *linkLayout = new QHBoxLayout(m_linkBox);
    m_group = threeDigits(m_linkBox);
    m_code = threeDigits(m_linkBox);
    auto *search = new QPushButton(QStringLiteral("..."), m_linkBox);
    search->setAutoDefault(false);
    linkLayout->addWidget(m_group);
    linkLayout->addWidget(m_code);
    linkLayout->addWidget(search);
    connect(search, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmAnexosTCE::pickLink));
    // A change in either box passes both texts to setLink.
    for (QLineEdit *box : {m_group, m_code})
        connect(box, &QLineEdit::textChanged, this,
                ErrorBoundary::guard([this] { m_logic.setLink(m_group->text(), m_code->text()); }));

    auto *entityBox = new QGroupBox(QStringLiteral(" Selecione a Entidade(Opcional) "), row);
    m_entity = new QComboBox(entityBox);
    m_entity->setMaxVisibleItems(12);
    m_entity->setMinimumWidth(320);
    (new QVBoxLayout(entityBox))->addWidget(m_entity);
    connect(m_entity, &QComboBox::currentTextChanged, this,
            ErrorBoundary::guard([this](const QString &item) { m_logic.setEntityItem(item); }));
    layout->addWidget(monthBox);
    layout->addWidget(m_linkBox);
    layout->addWidget(entityBox, 1);
    return row;
}

void TfrmAnexosTCE::fillList()
{
    m_list->clear();
    const QList<annexes::AnnexCatalog::Entry> &entries = annexes::AnnexCatalog::entries();
    for (int row = 0; row < entries.size(); ++row) {
        const annexes::AnnexCatalog::Entry &entry = entries[row];
        auto *item = new QTreeWidgetItem(m_list, {entry.annex, entry.description});
        const bool elsewhere = entry.action == annexes::AnnexCatalog::Action::ElsewhereInfo;
        // The icon shows a check for a row the logic reports as done, information for rows whose
        // action is ElsewhereInfo, and a file icon otherwise.
        item->setIcon(0, style()->standardIcon(m_logic.done(row) ? QStyle::SP_DialogApplyButton
                                               : elsewhere       ? QStyle::SP_MessageBoxInformation
                                                                 : QStyle::SP_FileIcon));
    }
}

void TfrmAnexosTCE::pickLink()
{
    TFrmPesquisaVinculo search(m_context.connection, this);
    // A cancelled search or an empty choice leaves the boxes as they were. Setting the texts fires
    // textChanged, which passes the new link to the logic.
    if (search.exec() != 1 || !search.chosen())
        return;
    m_group->setText(search.chosen()->group);
    m_code->setText(search.chosen()->code);
}

void TfrmAnexosTCE::produce(int row)
{
    using Step = annexes::AnnexSelectionLogic::Step;
    // The link box's visibility follows the logic after every click, even when the step returns
    // early.
    const Step step = m_logic.click(row);
    m_linkBox->setVisible(m_logic.linkVisible());
    switch (step.kind) {
    // NeedMonth, Information and NotBuilt return before the icon update below; only OwnWindow and
    // PrintNow mark the row with a check.
    case Step::NeedMonth:
        m_prompter.message(step.text, step.title, shell::MessageIcon::Information);
        m_month->setFocus();
        return;
    case Step::Information:
    case Step::NotBuilt:
        if (!step.text.isEmpty())
            m_prompter.message(step.text, step.title, shell::MessageIcon::Information);
        return;
    case Step::OwnWindow:
        openOwnWindow(step.number);
        break;
    case Step::PrintNow:
        printAnnex(step.number);
        break;
    }
    if (QTreeWidgetItem *item = m_list->topLevelItem(row))
        item->setIcon(0, style()->standardIcon(QStyle::SP_DialogApplyButton));
}

// The selection is a copy, so a question's answer is written into that copy's member, the one
// named by answer, and the logic's own selection stays unchanged.
void TfrmAnexosTCE::printAnnex(int number)
{
    const std::unique_ptr<annexes::Annex> annex = annexes::AnnexCatalog::create(number);
    annexes::AnnexSelection selection = m_logic.selection();
    if (const std::optional<annexes::AnnexQuestion> question = annex->question())
        selection.*(question->answer) = m_prompter.ask(question->text, question->title);
    AnnexPrintCommand::run(m_context, *annex, selection, m_prompter, this);
}

// Numbers 1, 2 and 7 have their own windows, and any other number opens TFAnexoIX. The window runs
// modally and is deleted when this method returns.
void TfrmAnexosTCE::openOwnWindow(int number)
{
    const annexes::AnnexSelection selection = m_logic.selection();
    std::unique_ptr<QDialog> window;
    switch (number) {
    case 1:
        window = std::make_unique<TFAnexoI>(m_context, selection, m_prompter, this);
        break;
    case 2:
        window = std::make_unique<TFAnexoII>(m_context, selection, m_prompter, this);
        break;
    case 7:
        window = std::make_unique<TFAnexoVII>(m_context, selection, m_prompter, this);
        break;
    default:
        window = std::make_unique<TFAnexoIX>(m_context, selection, m_prompter, this);
        break;
    }
    window->exec();
}

} // namespace zolt::app
