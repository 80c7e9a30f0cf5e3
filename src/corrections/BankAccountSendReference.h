#pragma once

#include "data/DataSet.h"
#include "shell/Prompter.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>

namespace zolt::corrections {

// The bank account send-reference window's logic: the accounts with the month in which each
// is sent to the court (DESCON.DT_INSERIR), edited in the grid or all at once, saved together.
class BankAccountSendReference
{
public:
    BankAccountSendReference(const QSqlDatabase &db, shell::Prompter &prompter);

    data::DataSet &dataSet() { return m_rows; }

    // "00 - CONSOLIDADO" and one "NN - NOME" per entity; the number of each item.
    QStringList entityItems() const { return m_entityItems; }
    int entityOfItem(int index) const { return m_entityNumbers.value(index, 0); }

    // Show: the entity items and every account.
    void open();
    // Filtrar: accounts whose number contains the text, of the entity when above 0.
    void filter(const QString &account, int entity);
    // "Alterar Todas": the date on every listed account (pending). False, with "Data Inválida!",
    // for no date and for a date outside the exercise (an account stamped with another year is
    // sent in no month of this one).
    bool changeAll(const QDate &date);
    // The exercise year (CADCLI), once open; 0 when the client record has none.
    int exerciseYear() const { return m_year; }
    // "&Salvar".
    bool save();
    // "&Voltar": drops the pending changes.
    void revert() { m_rows.cancelUpdates(); }

    // "Diário" of a row: the account as the journal stores it.
    QString accountDetails(int row) const;
    static QString accountDetailsText(const QString &account, const QString &branch);

private:
    void load(const QString &where, const QVariantList &binds);

    QSqlDatabase m_db;
    shell::Prompter &m_prompter;
    data::DataSet m_rows;
    QStringList m_entityItems;
    QList<int> m_entityNumbers;
    int m_year = 0;
};

} // namespace zolt::corrections
