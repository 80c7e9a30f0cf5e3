#pragma once

#include "shell/Prompter.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace zolt::corrections {

// The monthly balance window's logic: debit, credit and balance of an account of the court
// plan (and its sub-accounts) per month of the court journal, for an entity or a managing
// unit. Changes nothing.
class AccountBalanceCheck
{
public:
    struct Row
    {
        int grupo = 1;      // 1 detail, 2 total
        QVariant movimento; // 1..12 months, 13 and 14 closing kinds, 0 other; null on the total
        QString balco;      // 'TOTAL ' on the total
        QString titco;
        QString debit; // exact decimal text, "" when there is none
        QString credi;
        QString accountBalance; // credits minus debits
    };
    struct Request
    {
        QString account; // as typed: digits, with or without separators
        QString entity;  // entity number
        QString unit;    // managing-unit code (CODAUDESP)
        bool consolidated = true;
    };
    // How the journal's UG is restricted.
    enum class Scope { Entity, ManagingUnit, EntityOrZero };

    AccountBalanceCheck(const QSqlDatabase &db, shell::Prompter &prompter);

    // "&Visualizar Resultado": validates, queries and tells the user. Returns whether rows were
    // found; rows() holds them.
    bool view(const Request &request);
    const QList<Row> &rows() const { return m_rows; }

    // The query on its own: detail rows by MOVIMENTO, BALCO, then the total row. The account
    // prefix and the entity or unit are bound parameters.
    static QList<Row> query(const QSqlDatabase &db, const QString &accountDigits, Scope scope,
                            int entityOrUnit);
    // The restriction of an entity of the given type, as the window applies it.
    static Scope scopeFor(const QString &entityType, bool consolidated);
    // An exact decimal amount as the grid and the report show it ("#,0.00;-#,0.00" with the
    // Brazilian separators): "-1234567.5" gives "-1.234.567,50". Empty stays empty.
    static QString formatMoney(const QString &decimal);

private:
    bool validate(const Request &request);

    QSqlDatabase m_db;
    shell::Prompter &m_prompter;
    QList<Row> m_rows;
};

} // namespace zolt::corrections
