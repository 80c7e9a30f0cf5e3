/*
 * Shows the rows of EntityRelationship in an editable grid and saves each edit through it. The
 * constructor opens the logic first, then builds a four-column DataSetModel over the logic's data
 * set. Column 3 gets UnitDelegate, whose ellipsis button calls pickUnit for its row. pickUnit
 * passes the UnitPicker's answer, chosen or not, to setUnit. Model changes start a queued save,
 * the grid's current row is copied into the data set, and OK saves again.
 */
#include "app/TFSagreEntidade.h"

#include "app/DialogButtons.h"
#include "app/ErrorBoundary.h"
#include "app/GridColumns.h"
#include "app/GridEnterKey.h"
#include "app/StripedRowDelegate.h"
#include "data/DataSetModel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

namespace {

// Index of the fourth column in buildGrid's list, CODLO_TCE ("Cod. Unidade"); reordering that list
// means changing this value too.
constexpr int kUnitColumn = 3;

// The unit column's editor: the code with an ellipsis button that opens the unit search.
class UnitDelegate : public StripedRowDelegate
{
public:
    // Keeps the window so the ellipsis button of each editor can reach pickUnit.
    UnitDelegate(TFSagreEntidade *window)
        : StripedRowDelegate(QColor(218, 218, 197), QColor(249, 249, 247), window), m_window(window)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        // The action added below belongs to this editor, so its connection to pickUnit lasts only
        // as long as the editor does.
        auto *editor = new QLineEdit(parent);
        editor->setAlignment(Qt::AlignRight);
        QAction *ellipsis =
            editor->addAction(editor->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                              QLineEdit::TrailingPosition);
        ellipsis->setToolTip(QStringLiteral("..."));
        // The row is captured by value when the editor opens, so the button always acts on the row
        // being edited.
        const int row = index.row();
        TFSagreEntidade *window = m_window;
        QObject::connect(ellipsis, &QAction::triggered, window,
                         ErrorBoundary::guard([window, row] { window->pickUnit(row); }));
        return editor;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        StripedRowDelegate::initStyleOption(option, index);
        // Right-aligns the displayed code to match the right-aligned editor, after the base class
        // has filled in the rest of the option.
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    TFSagreEntidade *m_window;
};

} // namespace

// The lambda returns a copy of the same handle on every call and hands it to the main constructor.
TFSagreEntidade::TFSagreEntidade(const QSqlDatabase &db, shell::Prompter &prompter,
                                 UnitPicker unitPicker, QWidget *parent)
    : TFSagreEntidade([db] { return db; }, prompter, std::move(unitPicker), parent)
{
}

TFSagreEntidade::TFSagreEntidade(relationships::EntityRelationship::ConnectionSource connection,
                                 shell::Prompter &prompter, UnitPicker unitPicker, QWidget *parent)
    : QDialog(parent), m_logic(std::move(connection), prompter), m_unitPicker(std::move(unitPicker))
{
    setWindowTitle(QStringLiteral("Relacionamento das Entidades Contábeis (ZOLT - SAGRES)"));
    // Reading comes first: if open throws, the constructor leaves before any widget exists, and
    // buildGrid then wraps data that is already loaded.
    m_logic.open();
    auto *layout = new QVBoxLayout(this);
    auto *heading =
        new QLabel(QStringLiteral("  Relacionamento do Códigos da Entidade com os Códigos SAGRES"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    buildGrid();
    layout->addWidget(m_grid);
    // okBackButtons fills both pointers, which are needed right after to connect them.
    QPushButton *ok = nullptr;
    QPushButton *back = nullptr;
    layout->addLayout(okBackButtons(ok, back));
    // OK only saves; the dialog stays open until Voltar rejects it.
    connect(ok, &QPushButton::clicked, this, ErrorBoundary::guard(this, &TFSagreEntidade::saveAll));
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    withoutDefaultButton(this);
    resize(760, 480);
}

void TFSagreEntidade::buildGrid()
{
    m_grid = new QTableView(this);
    GridEnterKey::install(m_grid);
    // The model gets the address of the logic's own data set, so grid edits and the logic's
    // reloads act on the same rows.
    m_model = new data::DataSetModel(&m_logic.dataSet(), this);
    QList<data::DataSetModel::Column> columns;
    for (const auto &[field, caption] :
         {std::pair{QStringLiteral("EMPRESA"), QStringLiteral("Empresa")},
          std::pair{QStringLiteral("NOME"), QStringLiteral("Descrição da Unidade")},
          std::pair{QStringLiteral("CODAUDESP"), QStringLiteral("Código SAGRES")},
          std::pair{QStringLiteral("CODLO_TCE"), QStringLiteral("Cod. Unidade")}}) {
        data::DataSetModel::Column column;
        column.field = field;
        column.caption = caption;
        columns.append(column);
    }
    m_model->setColumns(columns);
    m_grid->setModel(m_model);
    StripedRowDelegate::install(m_grid);
    // A per-column delegate takes precedence over the striped one installed just above, for column
    // 3 only.
    m_grid->setItemDelegateForColumn(kUnitColumn, new UnitDelegate(this));
    keepColumnsFitted(m_grid);
    m_grid->verticalHeader()->hide();
    // Each edit is saved once the view has finished with it; saving reloads the rows, which
    // must not happen in the middle of the view's own commit.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            ErrorBoundary::guard([this] { m_logic.save(); }), Qt::QueuedConnection);
    // Keeps the data set's current row in step with the grid. An invalid index, as when the
    // selection is cleared, leaves the data set as it was.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            ErrorBoundary::guard([this](const QModelIndex &current) {
                if (current.isValid())
                    m_logic.dataSet().setCurrentRow(current.row());
            }));
}

void TFSagreEntidade::pickUnit(int row)
{
    // With no picker the row gets std::nullopt, just as when the user closes the search without
    // choosing.
    const std::optional<QString> unit = m_unitPicker ? m_unitPicker(this) : std::nullopt;
    m_logic.setUnit(row, unit);
}

void TFSagreEntidade::saveAll()
{
    // Pressing the button took the focus from an open editor, which posted its value.
    m_logic.save();
}

} // namespace zolt::app
