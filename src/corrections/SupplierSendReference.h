#pragma once

#include "data/DataSet.h"
#include "shell/Prompter.h"

#include <QSqlDatabase>
#include <QStringList>

namespace zolt::corrections {

// The supplier send-reference window's logic: the suppliers stored for the court with the
// reference month (MM.YYYY) under which each is sent, moved one by one or all listed at once.
class SupplierSendReference
{
public:
    SupplierSendReference(const QSqlDatabase &db, shell::Prompter &prompter);

    data::DataSet &dataSet() { return m_rows; }
    // "01." Y ... "12." Y, Y the exercise year of the client record.
    QStringList references() const { return m_references; }

    // Show: every supplier, by reference and name.
    void open();
    // Filtrar: suppliers with a reference whose CPF/CNPJ and name contain the boxes' texts.
    void filter(const QString &name, const QString &cpfCnpj);
    // "Alterar Todas". False (and a warning) with an empty reference.
    bool changeAll(const QString &reference);
    bool save();
    void revert() { m_rows.cancelUpdates(); }

private:
    void load(const QString &sql, const QVariantList &binds);

    QSqlDatabase m_db;
    shell::Prompter &m_prompter;
    data::DataSet m_rows;
    QStringList m_references;
};

} // namespace zolt::corrections
