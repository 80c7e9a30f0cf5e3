#pragma once

#include "data/DataSet.h"
#include "data/DataSetModel.h"
#include "relationships/CourtCodeList.h"
#include "relationships/CourtListPicker.h"
#include "relationships/RevenueRelationship.h"
#include "shell/Prompter.h"

#include <QSqlDatabase>
#include <QStringList>

namespace zolt::relationships {

// The economic category relationship window's logic: the court category ("0.0.00.00.000", the
// suite category's first ten characters and the court's three-digit sub-element) of every
// category the year's commitments use, directly or as their previous plan's category.
//
// Saving writes each row's code to every category of the same element and breakdown, as the
// suite has always shared them; the user is warned first when rows that share them carry
// different codes. The save is one transaction: all rows or none.
class EconomicCategoryRelationship
{
public:
    EconomicCategoryRelationship(const QSqlDatabase &db, shell::Prompter &prompter,
                                 const QString &courtTablesFolder);

    static QString caption()
    {
        return QStringLiteral("Relacionamento das Categorias Econômicas - SAGRES");
    }

    // Window show: the sub-element list and the rows. Throws data::DatabaseError.
    void open();

    data::DataSet &dataSet() { return m_rows; }
    const data::DataSet &dataSet() const { return m_rows; }
    const CourtCodeList &courtList() const { return m_list; }
    QList<data::DataSetModel::Column> columns() const;
    static int codeColumn() { return 4; }
    // The edit mask of the court category cell and its value when nothing was typed.
    static QString inputMask() { return QStringLiteral("9.9.99.99.999"); }
    static QString emptyMask() { return QStringLiteral(" . .  .  ."); }
    // A code counts as empty when it holds no digit (null, blanks, the empty mask).
    static bool isEmptyCode(const QVariant &code);

    // Typing in the court category cell; a code the list lacks is reported and kept.
    void setCode(int row, const QString &code);
    // "Limpara Categoria TCE".
    void clearCode(int row);

    CodeState codeState(int row) const;

    // F2 or double click: the picker's request for a row, and the user's choice.
    CourtListPicker::Request pickerRequest(int row) const;
    void applyPick(int row, const CourtCodeEntry &entry);

    // Rows that share element and breakdown with another listed row of a different code. Such a
    // row is saved under its own category only, so that each keeps the code the user gave it; a
    // row whose pair agrees is written to every category of its pair.
    QList<int> rowsDisagreeingWithTheirPair() const;

    // "&Salvar". Returns whether the rows were written.
    bool save();

    static QString notFoundText()
    {
        return QStringLiteral("Categorias Econômicas não encontrada na tabela do TCE-PI!");
    }
    static QString savedText() { return QStringLiteral("Arquivos alterados com sucesso!"); }
    // A code typed only in part is not taken; the user is told so.
    static QString incompleteCodeText()
    {
        return QStringLiteral("Categoria TCE incompleta: digite os nove números do código "
                              "(0.0.00.00.000) ou deixe o campo vazio.");
    }

private:
    QVariant description(const data::DataSet::Record &record) const;
    void checkTypedCode(int row);
    void writeRows();

    QSqlDatabase m_db;
    shell::Prompter &m_prompter;
    QString m_folder;
    CourtCodeList m_list;
    data::DataSet m_rows;
    bool m_picking = false;
};

} // namespace zolt::relationships
