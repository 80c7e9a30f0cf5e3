#pragma once

#include "corrections/CarriedOverUnitCorrection.h"

#include <QDialog>

class QStandardItemModel;
class QTabWidget;

namespace zolt::app {

// "Acertar Unidades Orçamentárias dos Restos para o  SAGRES": opening payables entries whose
// unit differs from the execution, commitments the execution lacks, and their correction.
class TfrmAcertaCODLO_RP : public QDialog
{
    Q_OBJECT
public:
    TfrmAcertaCODLO_RP(const QSqlDatabase &db, shell::Prompter &prompter,
                       QWidget *parent = nullptr);

    corrections::CarriedOverUnitCorrection &logic() { return m_logic; }

private:
    void showLists();

    corrections::CarriedOverUnitCorrection m_logic;
    QTabWidget *m_tabs = nullptr;
    QStandardItemModel *m_differences = nullptr;
    QStandardItemModel *m_notFound = nullptr;
};

} // namespace zolt::app
