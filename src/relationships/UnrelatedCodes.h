#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace zolt::relationships {

// What is still to be related before a delivery: budget revenues and deductions whose court
// code is empty or not in the court's revenue list, and economic categories whose court
// category is empty or names a sub-element the court does not list. The same rows the
// relationship windows show in red.
class UnrelatedCodes
{
public:
    struct Item
    {
        QString kind;      // "RECEITA", "DEDUÇÃO", "CATEGORIA"
        QString entity;    // EMPRESA of the revenue; empty for categories
        QString key;       // FICHA (and reference of a deduction) or CATEC
        QString code;      // the suite's revenue code, or the category's element/breakdown
        QString name;      // NOMRE or NOME
        QString courtCode; // COD_TCE as stored
        QString reason;
    };
    struct Result
    {
        QList<Item> items;
        // Lists that could not be read: their codes were only checked for being empty.
        QStringList listProblems;
    };

    // Throws data::DatabaseError when the rows cannot be read.
    static Result find(const QSqlDatabase &db, const QString &courtTablesFolder);

    static QString emptyReason() { return QStringLiteral("sem código do TCE"); }
    static QString notFoundReason()
    {
        return QStringLiteral("código não encontrado na tabela do TCE");
    }
};

} // namespace zolt::relationships
