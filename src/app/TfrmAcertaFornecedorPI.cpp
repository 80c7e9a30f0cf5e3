/*
 * Dialog that edits the reference month under which each supplier is sent, in a grid over the
 * SupplierSendReference data set. The filter boxes narrow the data set, the footer combo sets one
 * reference for every row through changeAll, and save writes the changes. Back, Esc and the close
 * button all go through reject, which asks the logic to revert before the dialog closes. The REF
 * column is edited through a drop-down limited to the logic's references.
 */
#include "app/TfrmAcertaFornecedorPI.h"

#include "app/DialogButtons.h"

#include "app/CorrectionWidgets.h"
#include "app/ErrorBoundary.h"
#include "app/StripedRowDelegate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zolt::app {

namespace {

// The REF column is edited through a drop-down of the year's twelve references.
class ReferenceDelegate : public StripedRowDelegate
{
public:
    // The stripe colours are the same ones passed to datasetGrid, so the REF column matches the
    // other columns.
    ReferenceDelegate(QStringList references, QObject *parent)
        : StripedRowDelegate(QColor(218, 218, 197), QColor(249, 249, 247), parent),
          m_references(std::move(references))
    {
    }
    // The combo is not editable, so only one of the listed references can be chosen.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        combo->addItems(m_references);
        return combo;
    }
    // A non-editable combo ignores text that is not in its list. So a cell whose value is not a
    // listed reference opens on the first reference, and accepting the editor writes that
    // reference.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QComboBox *>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        // The chosen text is written back through the EditRole.
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }

private:
    QStringList m_references;
};

} // namespace

TfrmAcertaFornecedorPI::TfrmAcertaFornecedorPI(const QSqlDatabase &db, shell::Prompter &prompter,
                                               QWidget *parent)
    : QDialog(parent), m_logic(db, prompter)
{
    setWindowTitle(QStringLiteral("Acerta de Forncedores para o  SAGRES"));
    // The logic is opened before the grid is built, because the grid is bound to the logic's data
    // set.
    m_logic.open();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(correctionHeading(
        QStringLiteral("Relação de Fornecedores e suas Referências de Envio para o SAGRES")));
    auto *filters = new QHBoxLayout;
    auto *nameBox = new QGroupBox(QStringLiteral(" Nome do Fornecedor "));
    m_name = new QLineEdit;
    (new QVBoxLayout(nameBox))->addWidget(m_name);
    auto *cpfBox = new QGroupBox(QStringLiteral(" CPF/CNPJ (só os números) "));
    m_cpfCnpj = new QLineEdit;
    (new QVBoxLayout(cpfBox))->addWidget(m_cpfCnpj);
    auto *filter = new QPushButton(QStringLiteral("Filtrar"));
    filters->addWidget(nameBox, 2);
    filters->addWidget(cpfBox, 1);
    filters->addWidget(filter);
    layout->addLayout(filters);

    m_grid = datasetGrid(m_logic.dataSet(),
                         {{QStringLiteral("REF"), QStringLiteral("REF"), 10, true},
                          {QStringLiteral("CPFCNPJ"), QStringLiteral("CPFCNPJ"), 15},
                          {QStringLiteral("NOME"), QStringLiteral("NOME"), 50},
                          {QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 25}},
                         QColor(218, 218, 197), QColor(249, 249, 247), QColor(255, 182, 108), this);
    // Column 0 is REF. The delegate gets its own copy of the references and is parented to the
    // grid, so it is deleted with the grid.
    m_grid->setItemDelegateForColumn(0, new ReferenceDelegate(m_logic.references(), m_grid));
    layout->addWidget(m_grid);

    auto *footer = new QHBoxLayout;
    m_reference = new QComboBox;
    // The empty first entry means no reference is chosen until the user picks one.
    m_reference->addItem(QString());
    m_reference->addItems(m_logic.references());
    m_reference->setToolTip(QStringLiteral("Selecione a Referência que Deseja Importar no SAGRES"));
    footer->addWidget(m_reference);
    footer->addWidget(new QLabel(QStringLiteral("Altere a Coluna Data de Acordo com a Refêrencia "
                                                "que\nDeseja que o Fornecedor seja Exportada para "
                                                "o SAGRES.")));
    QPushButton *all = nullptr;
    QPushButton *save = nullptr;
    QPushButton *back = nullptr;
    addReferenceButtons(footer, all, save, back);
    layout->addLayout(footer);

    connect(filter, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmAcertaFornecedorPI::filtrar));
    connect(m_name, &QLineEdit::returnPressed, this,
            ErrorBoundary::guard(this, &TfrmAcertaFornecedorPI::filtrar));
    connect(m_cpfCnpj, &QLineEdit::returnPressed, this,
            ErrorBoundary::guard(this, &TfrmAcertaFornecedorPI::filtrar));
    // When changeAll refuses the chosen text, focus goes back to the reference combo.
    connect(all, &QPushButton::clicked, this, ErrorBoundary::guard([this] {
                if (!m_logic.changeAll(m_reference->currentText()))
                    m_reference->setFocus();
            }));
    connect(save, &QPushButton::clicked, this, ErrorBoundary::guard([this] { m_logic.save(); }));
    // This goes to the overridden reject, so the revert also runs here.
    connect(back, &QPushButton::clicked, this, &TfrmAcertaFornecedorPI::reject);
    withoutDefaultButton(this);
    resize(900, 560);
}

// The name and CPF/CNPJ texts are passed as typed, untrimmed. The button and Return in either box
// both end here.
void TfrmAcertaFornecedorPI::filtrar()
{
    m_logic.filter(m_name->text(), m_cpfCnpj->text());
}

void TfrmAcertaFornecedorPI::reject()
{
    // Esc and the close button end here too, outside any connection: the window closes even
    // when the rollback fails, and the failure is reported.
    ErrorBoundary::run([this] { m_logic.revert(); });
    QDialog::reject();
}

} // namespace zolt::app
