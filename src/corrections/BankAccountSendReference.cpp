/*
 * Keeps the bank accounts of DESCON with the date each is sent to the court, for edit in a grid.
 * open fills the entity choices, reads the exercise year from CADCLI and loads every account.
 * filter reloads with a CONTA substring match and, when it is above 0, an entity. Every load
 * reopens the dataset with DESCON as its update table keyed by CONTA, and only DT_INSERIR left
 * writable. changeAll and grid edits stay pending until save hands them to saveSendReferences, or
 * revert drops them.
 */
#include "corrections/BankAccountSendReference.h"

#include "corrections/SendReferenceSave.h"
#include "data/QueryReader.h"
#include "util/TextRoutines.h"

namespace zolt::corrections {

namespace {

// No WHERE here: load appends the filter and then the ORDER BY.
const QString kSelect = QStringLiteral(
    "SELECT C.BANCO, C.AGENCIA, C.CONTA, C.BALCO, C.RECUR, C.DT_INSERIR, C.EMPRESA, E.NOME "
    "FROM DESCON C INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA");

} // namespace

BankAccountSendReference::BankAccountSendReference(const QSqlDatabase &db,
                                                   shell::Prompter &prompter)
    : m_db(db), m_prompter(prompter)
{
}

void BankAccountSendReference::open()
{
    // Item 0 is the consolidated choice with number 0, which filter treats as no entity
    // restriction. The two lists are kept index-aligned.
    m_entityItems = {QStringLiteral("00 - CONSOLIDADO")};
    m_entityNumbers = {0};
    const data::QueryReader::Result entities = data::QueryReader::read(
        m_db, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"),
        QVariantList{});
    for (const QList<QVariant> &row : entities.rows) {
        // Numbers are padded to two digits: entity 5 shows as "05 - NOME".
        m_entityItems << QStringLiteral("%1 - %2")
                             .arg(row.at(0).toInt(), 2, 10, QLatin1Char('0'))
                             .arg(row.at(1).toString());
        m_entityNumbers << row.at(0).toInt();
    }
    const data::QueryReader::Result client =
        data::QueryReader::read(m_db, QStringLiteral("SELECT MEXER FROM CADCLI"), QVariantList{});
    // Missing or non-numeric MEXER leaves 0, which turns off the year check in changeAll.
    m_year = client.rows.isEmpty() ? 0 : client.rows.first().value(0).toString().trimmed().toInt();
    load(QString(), {});
}

void BankAccountSendReference::load(const QString &where, const QVariantList &binds)
{
    m_rows.open(m_db, kSelect + where + QStringLiteral(" ORDER BY C.CONTA"), binds);
    // CONTA identifies the row that each saved change updates.
    m_rows.setUpdateTable(QStringLiteral("DESCON"), {QStringLiteral("CONTA")});
    for (const data::DataField &field : m_rows.fields())
        m_rows.setReadOnly(field.name, field.name.toUpper() != QLatin1String("DT_INSERIR"));
    m_rows.setCaption(QStringLiteral("DT_INSERIR"), QStringLiteral("DATA"));
    m_rows.setCaption(QStringLiteral("CONTA"), QStringLiteral("CONTA"));
    m_rows.setCaption(QStringLiteral("BANCO"), QStringLiteral("BC"));
    m_rows.setCaption(QStringLiteral("AGENCIA"), QStringLiteral("AG"));
    m_rows.setCaption(QStringLiteral("RECUR"), QStringLiteral("TITULO"));
    m_rows.setCaption(QStringLiteral("BALCO"), QStringLiteral("PLANO"));
    m_rows.setCaption(QStringLiteral("EMPRESA"), QStringLiteral("EP"));
    m_rows.setCaption(QStringLiteral("NOME"), QStringLiteral("ENTIDADE"));
}

void BankAccountSendReference::filter(const QString &account, int entity)
{
    QString where = QStringLiteral(" WHERE C.CONTA CONTAINING ?");
    QVariantList binds{account};
    // 0, the consolidated item, adds no entity condition.
    if (entity > 0) {
        where += QStringLiteral(" AND C.EMPRESA = ?");
        binds << entity;
    }
    load(where, binds);
}

bool BankAccountSendReference::changeAll(const QDate &date)
{
    // The year is checked only once it is known. With m_year 0, any valid date is accepted.
    const bool outside = m_year > 0 && date.isValid() && date.year() != m_year;
    if (!date.isValid() || outside) {
        m_prompter.message(QStringLiteral("Data Inválida!"), QStringLiteral("Atenção"),
                           shell::MessageIcon::Warning);
        return false;
    }
    // Only the rows currently loaded get the date, so a filter narrows what "Alterar Todas"
    // changes.
    for (int row = 0; row < m_rows.rowCount(); ++row)
        m_rows.setValue(row, QStringLiteral("DT_INSERIR"), date);
    return true;
}

bool BankAccountSendReference::save()
{
    // The label names the account by its trimmed CONTA in the messages saveSendReferences shows.
    return saveSendReferences(m_rows, m_prompter, [](const QVariantMap &key) {
        return QStringLiteral("Conta ") + key.value(QStringLiteral("CONTA")).toString().trimmed();
    });
}

// The last character is taken as the check digit. When it is empty or a space, CONTA_XML stays
// empty. Otherwise CONTA_XML is util::SO_NUMEROS of the account without that character. Lines are
// separated by "\r".
QString BankAccountSendReference::accountDetailsText(const QString &account, const QString &branch)
{
    const QString last = util::ULTIMO_CARACTER(account);
    const bool blank = last.isEmpty() || last == QLatin1String(" ");
    const QString number = blank ? QString() : util::SO_NUMEROS(account.chopped(1));
    return QStringLiteral("CONTA: ") + account + QStringLiteral("\r\rAGENCIA: ") +
           util::AGENCIA_SEM_DIGITO(branch) + QStringLiteral("\rCONTA_XML: ") + number +
           QStringLiteral("\rDIGITO: ") + util::upperAscii(last);
}

QString BankAccountSendReference::accountDetails(int row) const
{
    // A row outside the loaded range gives an empty text rather than a lookup.
    if (row < 0 || row >= m_rows.rowCount())
        return QString();
    return accountDetailsText(m_rows.value(row, QStringLiteral("CONTA")).toString(),
                              m_rows.value(row, QStringLiteral("AGENCIA")).toString());
}

} // namespace zolt::corrections
