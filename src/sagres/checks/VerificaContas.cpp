/*
 * Compares the bank-account type written in the journal's opening entries with the type held in
 * the suite's account register. Register rows are read and formatted into padded codes, while
 * journal rows are kept as stored. differences then matches the two on a joined key of entity,
 * bank, agency and account. passes is the whole check: it reads both lists and succeeds when no
 * difference is found.
 */
#include "sagres/checks/VerificaContas.h"

#include "sagres/SuiteLookup.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

#include <QHash>

namespace zolt::sagres {

namespace {

QString key(int entity, const QString &bank, const QString &agency, const QString &account)
{
    // The separator keeps distinct tuples apart: bank "01" with agency "23" and bank "012" with
    // agency "3" give different keys.
    return QString::number(entity) + QLatin1Char('\x1f') + bank + QLatin1Char('\x1f') + agency +
           QLatin1Char('\x1f') + account;
}

} // namespace

VerificaContas::Account VerificaContas::fromRegister(int empresa, const QString &banco,
                                                     const QString &agencia, const QString &conta,
                                                     const QString &classpi)
{
    Account a;
    a.EMPRESA = empresa;
    // The register side is formatted so that it can meet the journal's stored values in the key. A
    // journal row stored in any other form finds no register row and is skipped.
    a.BANCO = util::CODIGO_XML(banco, 3);
    a.AGENCIA = util::CODIGO_XML(util::AGENCIA_SEM_DIGITO(agencia), 6);
    a.CONTA = util::CODIGO_XML(util::CONTA_COM_DIGITO(conta), 12);
    a.TIPO = classpi;
    return a;
}

QList<VerificaContas::Account> VerificaContas::readRegister(const SuiteLookup &lookup)
{
    QList<Account> accounts;
    for (const QVariantMap &r : lookup.rows(QStringLiteral(
             "SELECT DISTINCT EMPRESA, BANCO, AGENCIA, CONTA, CLASSPI FROM DESCON"))) {
        accounts << fromRegister(r.value("EMPRESA").toInt(), r.value("BANCO").toString(),
                                 r.value("AGENCIA").toString(), r.value("CONTA").toString(),
                                 r.value("CLASSPI").toString());
    }
    return accounts;
}

QList<VerificaContas::JournalAccount> VerificaContas::readJournal(const SuiteLookup &lookup)
{
    QList<JournalAccount> journal;
    for (const QVariantMap &r : lookup.rows(QStringLiteral(
             "SELECT DISTINCT UG, BANCO, AGENCIA, DVAGENCIA, CONTA_XML || DVCONTA_XML AS CONTA, "
             "COALESCE(CONTA_TIPO, '1') AS CONTA_TIPO FROM CONDIA_TCE WHERE BANCO IS NOT NULL AND "
             "IE = 1 ORDER BY UG, BANCO, AGENCIA"))) {
        JournalAccount j;
        j.UG = r.value("UG").toInt();
        j.BANCO = r.value("BANCO").toString();
        j.AGENCIA = r.value("AGENCIA").toString();
        j.CONTA = r.value("CONTA").toString();
        j.TIPO = r.value("CONTA_TIPO").toString();
        journal << j;
    }
    return journal;
}

QList<VerificaContas::Difference> VerificaContas::differences(const QList<Account> &accounts,
                                                              const QList<JournalAccount> &journal)
{
    // The first register row of a key is the one compared, as a locate on the list finds it.
    QHash<QString, int> index;
    // Walking backwards lets the lowest index overwrite later ones, so rows 0 and 2 sharing a key
    // leave 0 in the index.
    for (int i = static_cast<int>(accounts.size()) - 1; i >= 0; --i) {
        const Account &a = accounts[i];
        index.insert(key(a.EMPRESA, a.BANCO, a.AGENCIA, a.CONTA), i);
    }
    QList<Difference> result;
    for (const JournalAccount &j : journal) {
        const auto found = index.constFind(key(j.UG, j.BANCO, j.AGENCIA, j.CONTA));
        if (found == index.constEnd())
            continue;
        const Account &a = accounts[*found];
        // The types are trimmed, so padding alone, such as "1 " against "1", is not a difference.
        if (a.TIPO.trimmed() != j.TIPO.trimmed())
            result << Difference{j, a};
    }
    return result;
}

bool VerificaContas::passes(const SuiteLookup &lookup)
{
    return differences(readRegister(lookup), readJournal(lookup)).isEmpty();
}

} // namespace zolt::sagres
