#pragma once

#include "relationships/EntityRelationship.h"

#include <QDialog>
#include <functional>
#include <optional>

class QTableView;

namespace zolt::data {
class DataSetModel;
}

namespace zolt::app {

// Entity relationship: each entity's SAGRES code and the budget unit that stands for it.
// Every edit is saved as soon as it is made; "&OK" saves what is still pending.
class TFSagreEntidade : public QDialog
{
    Q_OBJECT
public:
    // The budget unit search, shown modally over its parent: the chosen unit (UNIDADE), or
    // none when the user left it without choosing.
    using UnitPicker = std::function<std::optional<QString>(QWidget *parent)>;

    // Reads the entities at once; throws data::DatabaseError when they cannot be read.
    TFSagreEntidade(relationships::EntityRelationship::ConnectionSource connection,
                    shell::Prompter &prompter, UnitPicker unitPicker, QWidget *parent = nullptr);
    TFSagreEntidade(const QSqlDatabase &db, shell::Prompter &prompter, UnitPicker unitPicker,
                    QWidget *parent = nullptr);

    relationships::EntityRelationship &logic() { return m_logic; }
    QTableView *grid() const { return m_grid; }
    data::DataSetModel *model() const { return m_model; }

    // The "Cod. Unidade" ellipsis button of a grid row.
    void pickUnit(int row);

private:
    void buildGrid();
    void saveAll();

    relationships::EntityRelationship m_logic;
    UnitPicker m_unitPicker;
    QTableView *m_grid = nullptr;
    data::DataSetModel *m_model = nullptr;
};

} // namespace zolt::app
