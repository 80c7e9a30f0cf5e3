#pragma once

#include "data/DataSet.h"
#include "data/DataSetModel.h"
#include "relationships/CourtCodeList.h"
#include "relationships/CourtListPicker.h"
#include "shell/Prompter.h"

#include <QSqlDatabase>
#include <QStringList>
#include <optional>

namespace zolt::relationships {

// How a court code column looks against its list: red when the code is empty, or when the
// list is available and the code is not in it.
enum class CodeState { Related, Empty, NotFound };

// The table relationship window's logic: the court code (and the export flag) of each budget
// revenue, or the court code of each revenue deduction on 9510; the window shows one of the two.
//
// Opening and "Filtrar" never write: codes that can be derived (an empty code from the revenue's
// own code, a dotted code reduced to its digits) are proposed as pending changes that reach the
// database only when the user saves. Every save is one transaction: all rows or none.
class RevenueRelationship
{
public:
    enum class Mode { Revenues, Deductions };

    RevenueRelationship(const QSqlDatabase &db, shell::Prompter &prompter,
                        const QString &courtTablesFolder, Mode mode);

    Mode mode() const { return m_mode; }
    // Window caption and heading panel of the mode.
    QString caption() const;
    // The caption "Filtrar" gives the window.
    QString filteredCaption() const;
    QString heading() const;
    QString tabCaption() const;

    // Window show: the entity list, the court list, the rows (with the proposals of the
    // revenue tab). Throws data::DatabaseError when the rows cannot be read.
    void open();
    // "Filtrar" with the chosen entity item ("00 - CONSOLIDADO", "03 - FUNDO ..."). False
    // (after the message) when no entity is chosen.
    bool filter(const QString &entityItem);
    QStringList entityItems() const { return m_entityItems; }
    // Whether the last opening proposed codes that are not saved yet.
    bool hasProposals() const { return m_proposals > 0; }
    static QString proposalsText()
    {
        return QStringLiteral(
            "Algumas Receitas foram Corrigidas Automáticamente, Clique em \"Salvar\"");
    }

    data::DataSet &dataSet() { return m_rows; }
    const data::DataSet &dataSet() const { return m_rows; }
    const CourtCodeList &courtList() const { return m_list; }
    // The grid columns of the mode, for a DataSetModel.
    QList<data::DataSetModel::Column> columns() const;
    int codeColumn() const { return m_mode == Mode::Revenues ? 1 : 0; }

    // "&Salvar": every pending change in one transaction. Shows the outcome; a refused row is
    // named with the database's reason and nothing is kept. Returns whether it was saved.
    bool save();
    // "Classificação Automática": empty codes from the first list code that begins with the
    // revenue's code without dots. Only with the list available; changes stay pending.
    void classifyAutomatically();
    // "Marcar Todos" / "Desmarcar Todos" (pending) and the pop-up items (saved at once).
    void markAll(bool exported);
    bool markAllAndSave(bool exported);

    CodeState codeState(int row) const;
    // The title panel text for a row: the found court entry, empty when not found; none when
    // the list is unavailable (the panel then keeps what it shows).
    std::optional<QString> titleText(int row) const;

    // F2: what the picker shows for a row, and the user's choice.
    CourtListPicker::Request pickerRequest(int row) const;
    void applyPick(int row, const CourtCodeEntry &entry);

    // The code the opening proposes for a stored code, or none when it stays as it is.
    static std::optional<QString> proposedCode(const QVariant &codTce, const QString &codre);

    static QString savedText() { return QStringLiteral("Informações Salvas Com Sucesso!"); }
    static QString problemsPrefix() { return QStringLiteral("Ocorreram Problemas: "); }
    static QString chooseEntityText() { return QStringLiteral("Selecione uma Entidade ..."); }

private:
    void readEntities();
    void reopen(int entity, bool filtered);
    void propose();
    QString rowName(const QVariantMap &key) const;

    QSqlDatabase m_db;
    shell::Prompter &m_prompter;
    QString m_folder;
    Mode m_mode;
    CourtCodeList m_list;
    data::DataSet m_rows;
    QStringList m_entityItems;
    int m_proposals = 0;
};

} // namespace zolt::relationships
