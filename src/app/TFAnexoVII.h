#pragma once

#include "annexes/AnnexSelection.h"
#include "app/AnnexPrintCommand.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace zolt::app {

// "Impressão de Livro Caixa": annex VII for the cash and bank accounts or the cash accounts
// only, with or without the discount movements; "&Imprimir" prints (as often as asked).
class TFAnexoVII : public QDialog
{
    Q_OBJECT
public:
    TFAnexoVII(const AnnexPrintContext &context, const annexes::AnnexSelection &selection,
               shell::Prompter &prompter, QWidget *parent = nullptr);

    static QString captionText(const QString &CodEmp);
    QRadioButton *cashOnly() const { return m_cashOnly; }
    QCheckBox *hideDiscounts() const { return m_hideDiscounts; }
    // The selection the options make.
    annexes::AnnexSelection chosen() const;

private:
    void print();

    const AnnexPrintContext &m_context;
    annexes::AnnexSelection m_selection;
    shell::Prompter &m_prompter;
    QRadioButton *m_cashOnly = nullptr;
    QCheckBox *m_hideDiscounts = nullptr;
};

} // namespace zolt::app
