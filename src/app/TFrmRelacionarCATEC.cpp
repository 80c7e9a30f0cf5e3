/*
 * Shows the economic category relationship data as a grid in which only the court code column is
 * editable, through a masked line edit. The relationship logic object owns the data set; a
 * DataSetModel over that data set feeds the grid, and the grid's current cell is copied back into
 * the data set's current row. A code is typed in the masked cell, picked with F2 or a double click
 * through the picker, or cleared from the context menu. The local delegate accepts a full or an
 * empty mask and sends a partial one to a refusal callback, which is queued so the warning appears
 * after the editor has finished.
 */
#include "app/TFrmRelacionarCATEC.h"

#include "app/DialogButtons.h"
#include "app/GridColumns.h"
#include "app/GridEnterKey.h"

#include "app/CourtCodeDelegate.h"
#include "app/ErrorBoundary.h"
#include "app/TFLista.h"
#include "data/DataSetModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

namespace {

using relationships::EconomicCategoryRelationship;

// The court category cell: the code typed through its mask, the empty mask meaning no code.
class MaskedCodeDelegate : public CourtCodeDelegate
{
public:
    using CourtCodeDelegate::CourtCodeDelegate;

    // Told when a code was typed only in part (it is not taken).
    void setRefusal(std::function<void()> refuse) { m_refuse = std::move(refuse); }

    // Only the code column gets an editor; every other column returns null and cannot be edited.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        if (index.column() != EconomicCategoryRelationship::codeColumn())
            return nullptr;
        auto *editor = new QLineEdit(parent);
        editor->setInputMask(EconomicCategoryRelationship::inputMask());
        return editor;
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        // Safe to cast because createEditor only ever builds a QLineEdit.
        auto *line = static_cast<QLineEdit *>(editor);
        const QString text = line->text();
        // All nine digits, or none at all.
        if (EconomicCategoryRelationship::isEmptyCode(text))
            model->setData(index, QVariant());
        else if (line->hasAcceptableInput())
            model->setData(index, text);
        else if (m_refuse)
            // Told after the editor has closed: a message box must not interrupt its commit.
            QMetaObject::invokeMethod(line->parent(), m_refuse, Qt::QueuedConnection);
    }

protected:
    // The editor does not take an Enter on a mask filled in part (it stays open); the user is
    // told why. An emptied mask is taken: it clears the code.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *line = qobject_cast<QLineEdit *>(object);
        if (line && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // An emptied mask is committed and the editor closed here, which makes
                // setModelData store a null code.
                if (EconomicCategoryRelationship::isEmptyCode(line->text())) {
                    emit commitData(line);
                    emit closeEditor(line, QAbstractItemDelegate::NoHint);
                    return true;
                }
                // A partly filled mask swallows the Enter, so the editor stays open and nothing is
                // committed.
                if (!line->hasAcceptableInput()) {
                    if (m_refuse)
                        QMetaObject::invokeMethod(line->parent(), m_refuse, Qt::QueuedConnection);
                    return true;
                }
            }
        }
        // Every other key, and the Enter on a complete code, goes to the base delegate.
        return CourtCodeDelegate::eventFilter(object, event);
    }

private:
    // Empty unless setRefusal was called; then partial codes are dropped without a message.
    std::function<void()> m_refuse;
};

} // namespace

TFrmRelacionarCATEC::TFrmRelacionarCATEC(const QSqlDatabase &db, shell::Prompter &prompter,
                                         const QString &courtTablesFolder, Picker picker,
                                         QWidget *parent)
    : QDialog(parent), m_logic(db, prompter, courtTablesFolder), m_prompter(prompter),
      m_picker(std::move(picker))
{
    // Without a picker given, TFLista is used; it captures the prompter by reference, so the
    // prompter must outlive the dialog.
    if (!m_picker) {
        m_picker = [&prompter](QWidget *owner, const relationships::CourtCodeList &list,
                               const relationships::CourtListPicker::Request &request) {
            return TFLista::pick(owner, prompter, list, request);
        };
    }
    setWindowTitle(EconomicCategoryRelationship::caption());
    // The data is read before buildGrid, which builds the model over the logic's data set and
    // columns.
    m_logic.open();
    auto *layout = new QVBoxLayout(this);
    buildGrid();
    layout->addWidget(m_grid, 1);
    auto *footer = new QHBoxLayout;
    footer->addWidget(new QLabel(QStringLiteral("Setas de Direção = Navegação")));
    footer->addStretch();
    footer->addWidget(new QLabel(QStringLiteral("F2 (Duplo Clique)- para Localizar TCE")));
    layout->addLayout(footer);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *saveButton = new QPushButton(QStringLiteral("&Salvar"));
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"));
    buttons->addWidget(saveButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFrmRelacionarCATEC::save));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Called after the buttons exist, so that neither one becomes the default button.
    withoutDefaultButton(this);
    resize(1000, 600);
}

void TFrmRelacionarCATEC::buildGrid()
{
    m_grid = new QTableView;
    GridEnterKey::install(m_grid);
    // The model wraps the logic's data set, so edits through the grid reach the data the logic
    // saves.
    m_model = new data::DataSetModel(&m_logic.dataSet(), this);
    m_model->setColumns(m_logic.columns());
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    keepColumnsFitted(m_grid);
    connect(m_model, &data::DataSetModel::validationFailed, this,
            ErrorBoundary::guard([this](const QString &message) {
                m_prompter.message(message, QStringLiteral("Atenção"), shell::MessageIcon::Warning);
            }));
    // A double click picks; typing edits the court category.
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    auto *delegate = new MaskedCodeDelegate(
        EconomicCategoryRelationship::codeColumn(),
        [this](int row) { return m_logic.codeState(row); }, m_grid);
    // The delegate is told the code column and asks the logic for each row's code state when it
    // needs it.
    m_grid->setItemDelegate(delegate);
    StripedRowDelegate::applySelectionColour(m_grid, CourtCodeDelegate::selectedColour());
    delegate->setSuiteColumns({0, 1, 2, 3});
    delegate->setBoldSelection(true);
    // Refusals go through the prompter as a warning with the incomplete-code text.
    delegate->setRefusal(ErrorBoundary::guard([this] {
        m_prompter.message(EconomicCategoryRelationship::incompleteCodeText(),
                           QStringLiteral("Atenção"), shell::MessageIcon::Warning);
    }));
    m_delegate = delegate;
    connect(m_grid, &QTableView::doubleClicked, this,
            ErrorBoundary::guard(this, &TFrmRelacionarCATEC::pickCode));
    // Keeps the data set's current row equal to the grid's, which currentRow falls back on.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            ErrorBoundary::guard([this](const QModelIndex &current) {
                if (current.isValid())
                    m_logic.dataSet().setCurrentRow(current.row());
            }));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            ErrorBoundary::guard([this](const QPoint &at) {
                QMenu menu(this);
                QAction *clear = menu.addAction(QStringLiteral("Limpara Categoria TCE"));
                // Only choosing the single "clear" action clears the code; dismissing the menu
                // does nothing.
                if (menu.exec(m_grid->viewport()->mapToGlobal(at)) == clear)
                    clearCode();
            }));
    m_grid->installEventFilter(this);
}

int TFrmRelacionarCATEC::currentRow() const
{
    // The grid's current cell wins; with none, the data set's current row is used, which may be
    // negative.
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row()
                                            : m_logic.dataSet().currentRow();
}

void TFrmRelacionarCATEC::pickCode()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // An empty result means the pick was cancelled and the row is left as it is.
    const auto entry = m_picker(this, m_logic.courtList(), m_logic.pickerRequest(row));
    if (entry)
        m_logic.applyPick(row, *entry);
}

void TFrmRelacionarCATEC::clearCode()
{
    const int row = currentRow();
    if (row >= 0)
        m_logic.clearCode(row);
}

void TFrmRelacionarCATEC::save()
{
    const int row = currentRow();
    // After a successful save the cursor returns to the code column of the same row, but only if
    // that row still exists.
    if (m_logic.save() && row >= 0 && row < m_model->rowCount())
        m_grid->setCurrentIndex(m_model->index(row, EconomicCategoryRelationship::codeColumn()));
}

bool TFrmRelacionarCATEC::eventFilter(QObject *watched, QEvent *event)
{
    // F2 is consumed even when picking fails, so the grid never treats it as an edit key.
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F2) {
        ErrorBoundary::run([this] { pickCode(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zolt::app
