#pragma once

#include "data/DataSet.h"
#include "shell/Prompter.h"

#include <QDate>
#include <QSqlDatabase>
#include <exception>
#include <functional>
#include <optional>

namespace zolt::relationships {

// The entity relationship window's logic: every entity with its SAGRES managing-unit code
// (CODAUDESP) and the budget unit that stands for it (CODLO_TCE). Only those two columns can
// change; each change is saved at once.
class EntityRelationship
{
public:
    // The connection to use, asked for at each read and save: the data module's connection of
    // the moment (a reconnection replaces it while the window is open).
    using ConnectionSource = std::function<QSqlDatabase()>;

    EntityRelationship(ConnectionSource connection, shell::Prompter &prompter);
    EntityRelationship(const QSqlDatabase &db, shell::Prompter &prompter);

    data::DataSet &dataSet() { return m_rows; }

    // Reads every entity again and goes to the first.
    void open();

    // Writes the pending changes in one transaction. An update finds its row by EMPRESA and
    // the old values of the columns it changes, so a row someone else changed meanwhile is
    // left as they wrote it. The lock dates of every entity with a pending change are lifted
    // for the save and put back afterwards, also when the save fails. A failure is shown to
    // the user and the changes stay pending. Returns whether the save went through.
    bool save();

    // The unit search's answer for a row: the chosen unit, or none (the unit is cleared).
    // Saves at once.
    bool setUnit(int row, const std::optional<QString> &unit);

private:
    struct LockDates
    {
        QDate trava;
        QDate travaDiario;
    };
    QList<int> changedEntities() const;
    LockDates liftLocks(int entity);
    void restoreLocks(int entity, const LockDates &dates);
    void showFailure(const std::exception &error);
    void applyChanges();
    bool applyRow(int row);

    QSqlDatabase database() const { return m_connection(); }

    ConnectionSource m_connection;
    shell::Prompter &m_prompter;
    data::DataSet m_rows;
};

} // namespace zolt::relationships
