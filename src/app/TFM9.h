#pragma once

#include "relationships/RevenueRelationship.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QTableView;

namespace zolt::data {
class DataSetModel;
}

namespace zolt::app {

class CourtCodeDelegate;

// The table relationship window: court codes of the budget revenues or of the revenue
// deductions (one tab, the mode), with the entity filter, the F2 picker, automatic
// classification and marking of the export flag.
class TFM9 : public QDialog
{
    Q_OBJECT
public:
    // The F2 picker, shown modally: the chosen entry, or none.
    using Picker = std::function<std::optional<relationships::CourtCodeEntry>(
        QWidget *parent, const relationships::CourtCodeList &list,
        const relationships::CourtListPicker::Request &request)>;

    // Reads the rows at once; throws data::DatabaseError when they cannot be read.
    TFM9(const QSqlDatabase &db, shell::Prompter &prompter, const QString &courtTablesFolder,
         relationships::RevenueRelationship::Mode mode, Picker picker = {},
         QWidget *parent = nullptr);

    relationships::RevenueRelationship &logic() { return m_logic; }
    QTableView *grid() const { return m_grid; }
    data::DataSetModel *model() const { return m_model; }
    CourtCodeDelegate *delegate() const { return m_delegate; }
    QComboBox *entities() const { return m_entities; }
    QLabel *proposalLabel() const { return m_proposals; }
    QLabel *titlePanel() const { return m_title; }

    // F2 on the current row.
    void pickCode();
    void filtrar();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildButtons();
    void buildGrid();
    void refresh();
    void showTitle(int row);

    relationships::RevenueRelationship m_logic;
    shell::Prompter &m_prompter;
    Picker m_picker;
    QTableView *m_grid = nullptr;
    data::DataSetModel *m_model = nullptr;
    CourtCodeDelegate *m_delegate = nullptr;
    QComboBox *m_entities = nullptr;
    QLabel *m_proposals = nullptr;
    QLabel *m_title = nullptr;
};

} // namespace zolt::app
