#pragma once

#include "data/DataSet.h"
#include "shell/Prompter.h"

#include <QSqlDatabase>
#include <QString>

namespace zolt::registry {

// What the register windows of the agents and of the terms share: a read-only list of every
// row, the one row being edited, the two states (browsing, editing), the save of the edited
// row in one transaction, and the first / prior / next / last buttons.
//
// A row the database refuses is named to the user with the database's reason, and stays on
// screen with what was typed, still editing, so the user can correct it or cancel.
class RecordRegistry
{
public:
    RecordRegistry(const QSqlDatabase &db, shell::Prompter &prompter);
    virtual ~RecordRegistry() = default;
    RecordRegistry(const RecordRegistry &) = delete;
    RecordRegistry &operator=(const RecordRegistry &) = delete;

    data::DataSet &list() { return m_list; }
    data::DataSet &record() { return m_record; }
    bool isEditing() const { return m_editing; }
    // A row is loaded in the record (browsing or editing).
    bool hasRecord() const { return m_record.isOpen() && m_record.currentRow() >= 0; }
    // The CODIGO of the loaded row; 0 for a new one not saved yet.
    int loadedCode() const;

    // Shows every row and enters browsing.
    void open();
    // "&Inserir": a new row, with CODIGO 0 until the database gives it its code.
    void insert();
    // "&Alterar": only with a row loaded.
    bool alter();
    // "&Cancelar": every change not saved is dropped.
    void cancel();
    // Saves the record's changes in one transaction and shows the list again. False when the
    // database refused (the user was told which row and why; the typing stays, still editing).
    bool save();
    // "&Excluir": the loaded row goes at once, without a question; a refused deletion brings
    // the row back.
    bool remove();
    // Loads the row of that code (the grid's double-click). False when it is not there.
    bool load(int codigo);
    // A date typed in a record's box: true when it is empty or a day of the calendar; else the
    // user is told and nothing of the record may be saved until it is corrected.
    bool acceptsTypedDate(const QString &text);

    bool first();
    bool last();
    bool next();
    bool prior();

protected:
    virtual QString table() const = 0;
    // The record's query, with one "?" for CODIGO.
    virtual QString recordSql() const = 0;
    // The list of every row.
    virtual QString listSql() const = 0;
    // How a row is named when the database refuses it, e.g. "Agente JOSE".
    virtual QString describe(const data::DataSet &record, int row) const = 0;
    // The list of the navigation buttons, in code order.
    virtual QString orderedListSql() const { return listSql(); }
    void openList(const QString &sql, const QVariantList &params = {});
    // After a record is (re)opened: captions, read-only display columns.
    virtual void prepareRecord() {}

    QSqlDatabase m_db;
    shell::Prompter &m_prompter;

private:
    bool move(bool (data::DataSet::*step)(), bool reopen);
    void openRecord(int codigo);
    void reportRefusal(const data::DataSet::ApplyResult &result);

    data::DataSet m_list;
    data::DataSet m_record;
    bool m_editing = false;
};

} // namespace zolt::registry
