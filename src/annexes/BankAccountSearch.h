#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zolt::annexes {

// "Pesquisa de contas": the bank accounts of the annex's entity, found by account, resource
// title, bank, plan account, link and type. Every value typed is bound, never spliced.
class BankAccountSearch
{
public:
    struct Filter
    {
        QString CodEmp = QStringLiteral("00");
        QString account;  // "N Conta": first term begins the account, further terms (";") in it
        QString resource; // "Recurso": the same on the title
        QString bank;     // "N Banco": equal
        QString plan;     // "Cod Patrim.": the plan account begins with it
        QString linkGroup;
        QString linkCode;
        QStringList types; // ticked account types (an empty one matches no type)
    };

    struct Account
    {
        QString banco, conta, recur, balco, tipo, vingrupo, vincodigo;
        QString debit, credi, saldo; // exact amounts as the database gives them
    };

    // The distinct account types of the entity's accounts.
    static QStringList types(const QSqlDatabase &db, const QString &CodEmp);
    // The accounts that match, by resource title. Throws data::DatabaseError.
    static QList<Account> find(const QSqlDatabase &db, const Filter &filter);
    // Whether the account exists, also without a balance (the annex I box checks what is typed).
    static bool exists(const QSqlDatabase &db, const QString &account);

    // The caption's suffix: "    Conta Bancária - (Empresa: 01)" or "(Consolidado)".
    static QString captionSuffix(const QString &CodEmp);
};

} // namespace zolt::annexes
