#pragma once

#include <QList>
#include <QString>

namespace zolt::sagres {

class SuiteLookup;

// VerificaContas: the type of every bank account in the journal's opening entries must be the
// type of the account in the suite's register. Reading and comparing are apart so that the
// comparison can be driven with lists alone.
class VerificaContas
{
public:
    // A register account, formatted as the court's documents write it.
    struct Account
    {
        int EMPRESA = 0;
        QString BANCO;   // CODIGO_XML(bank, 3)
        QString AGENCIA; // CODIGO_XML(AGENCIA_SEM_DIGITO(agency), 6)
        QString CONTA;   // CODIGO_XML(CONTA_COM_DIGITO(account), 12)
        QString TIPO;    // CLASSPI
    };
    // A bank account of an opening entry, values as stored in the journal.
    struct JournalAccount
    {
        int UG = 0;
        QString BANCO;
        QString AGENCIA;
        QString CONTA; // CONTA_XML followed by DVCONTA_XML
        QString TIPO;  // CONTA_TIPO, "1" when null
    };
    // A journal account whose type differs from its register account's.
    struct Difference
    {
        JournalAccount journal;
        Account account;
    };

    // The register from the suite's accounts (distinct EMPRESA, BANCO, AGENCIA, CONTA, CLASSPI).
    static Account fromRegister(int empresa, const QString &banco, const QString &agencia,
                                const QString &conta, const QString &classpi);
    static QList<Account> readRegister(const SuiteLookup &lookup);
    static QList<JournalAccount> readJournal(const SuiteLookup &lookup);

    // Every journal account whose trimmed type differs from the type of the register row of the
    // same entity, bank, agency and account; journal accounts without a register row are left
    // out.
    static QList<Difference> differences(const QList<Account> &accounts,
                                         const QList<JournalAccount> &journal);

    // True when no opening entry differs from the register.
    static bool passes(const SuiteLookup &lookup);
};

} // namespace zolt::sagres
