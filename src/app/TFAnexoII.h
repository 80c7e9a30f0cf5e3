#pragma once

#include "annexes/AnnexSelection.h"
#include "app/AnnexPrintCommand.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace zolt::app {

// "Almoxarifado": annex II's month, the filter by one unit or sector or by the entity, and
// "&Imprimir".
class TFAnexoII : public QDialog
{
    Q_OBJECT
public:
    TFAnexoII(const AnnexPrintContext &context, const annexes::AnnexSelection &selection,
              shell::Prompter &prompter, QWidget *parent = nullptr);

    static QString captionText(const QString &CodEmp);
    QLineEdit *unitCode() const { return m_code; }
    QLineEdit *unitName() const { return m_name; }

private:
    void checkUnit();
    void pickUnit();
    void print();

    AnnexPrintContext m_context; // a copy: the caller's may be a temporary
    annexes::AnnexSelection m_selection;
    shell::Prompter &m_prompter;
    QComboBox *m_month = nullptr;
    QRadioButton *m_byUnit = nullptr;
    QGroupBox *m_unitBox = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
};

} // namespace zolt::app
