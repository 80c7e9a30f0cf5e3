#pragma once

#include "app/TFM9.h"
#include "relationships/EconomicCategoryRelationship.h"

#include <QDialog>

class QTableView;

namespace zolt::data {
class DataSetModel;
}

namespace zolt::app {

class CourtCodeDelegate;

// The economic category relationship window: the court category of every category the year's
// commitments use, typed in a masked cell or picked with F2 (or a double click).
class TFrmRelacionarCATEC : public QDialog
{
    Q_OBJECT
public:
    using Picker = TFM9::Picker;

    // Reads the rows at once; throws data::DatabaseError when they cannot be read.
    TFrmRelacionarCATEC(const QSqlDatabase &db, shell::Prompter &prompter,
                        const QString &courtTablesFolder, Picker picker = {},
                        QWidget *parent = nullptr);

    relationships::EconomicCategoryRelationship &logic() { return m_logic; }
    QTableView *grid() const { return m_grid; }
    data::DataSetModel *model() const { return m_model; }
    CourtCodeDelegate *delegate() const { return m_delegate; }

    void pickCode();
    void clearCode();
    void save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid();
    int currentRow() const;

    relationships::EconomicCategoryRelationship m_logic;
    shell::Prompter &m_prompter;
    Picker m_picker;
    QTableView *m_grid = nullptr;
    data::DataSetModel *m_model = nullptr;
    CourtCodeDelegate *m_delegate = nullptr;
};

} // namespace zolt::app
