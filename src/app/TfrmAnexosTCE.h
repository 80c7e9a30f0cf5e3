#pragma once

#include "annexes/AnnexSelectionLogic.h"
#include "app/AnnexPrintCommand.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTreeWidget;

namespace zolt::shell {
class Prompter;
}

namespace zolt::app {

// "Impressão de Anexos": the month, the entity and the link filter, and the list of the court's
// annexes; a click on a row produces that annex.
class TfrmAnexosTCE : public QWidget
{
    Q_OBJECT
public:
    // Reads the entities at once; throws data::DatabaseError when they cannot be read.
    TfrmAnexosTCE(AnnexPrintContext context, int year, shell::Prompter &prompter,
                  QWidget *parent = nullptr);

    annexes::AnnexSelectionLogic &logic() { return m_logic; }
    QComboBox *CBMES() const { return m_month; }
    QComboBox *entities() const { return m_entity; }
    QTreeWidget *list() const { return m_list; }
    QGroupBox *VGRUPOBox() const { return m_linkBox; }
    // A click on a row of the list.
    void produce(int row);

private:
    QWidget *buildChoices();
    void fillList();
    void pickLink();
    void printAnnex(int number);
    void openOwnWindow(int number);

    AnnexPrintContext m_context;
    shell::Prompter &m_prompter;
    annexes::AnnexSelectionLogic m_logic;
    QComboBox *m_month = nullptr;
    QComboBox *m_entity = nullptr;
    QGroupBox *m_linkBox = nullptr;
    QLineEdit *m_group = nullptr;
    QLineEdit *m_code = nullptr;
    QTreeWidget *m_list = nullptr;
};

} // namespace zolt::app
