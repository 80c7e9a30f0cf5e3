#pragma once

#include "corrections/RegisterSendReference.h"

#include <QDialog>

class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace zolt::app {

// "Cosulta ...": the lookup of the send-reference tool. Result 1 ("&OK" or a double click);
// the caller then reads chosenKey().
class TfrmCosulta : public QDialog
{
    Q_OBJECT
public:
    TfrmCosulta(const QSqlDatabase &db, corrections::RegisterSendReference::Lookup lookup,
                QWidget *parent = nullptr);

    QString chosenKey() const;

private:
    void pesquisar();

    QSqlDatabase m_db;
    corrections::RegisterSendReference::Lookup m_lookup;
    QLineEdit *m_text = nullptr;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_model = nullptr;
    QStringList m_columns;
};

} // namespace zolt::app
