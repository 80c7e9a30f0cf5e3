#pragma once

#include "corrections/RegisterSendReference.h"

#include <QDialog>

namespace zolt::app {

// "Acerta Informações Gerais para Importação": the send reference of one programme, action,
// budget unit or budget line at a time.
class TfrmAcerto : public QDialog
{
    Q_OBJECT
public:
    TfrmAcerto(const QSqlDatabase &db, shell::Prompter &prompter, QWidget *parent = nullptr);

    corrections::RegisterSendReference &logic() { return m_logic; }

private:
    QWidget *group(corrections::RegisterSendReference::Register which, const QString &title,
                   const QString &label, const QStringList &references);

    QSqlDatabase m_db;
    corrections::RegisterSendReference m_logic;
};

} // namespace zolt::app
